#pragma once

#include <string>

namespace engine {

// The font file that labels are measured and drawn with. By default DejaVu Sans
// (DejaVu Sans Bold for bold text) from the usual Debian font folders, else the
// file named by the environment variable GLIMMORA_FONT (used for bold text too);
// empty when none of them exists. Looked up once per process.
const std::string& labelFontPath(bool bold);

// Puts a font of our choosing in place of the lookup, for both weights; an empty
// path means "no font", so that labels fall back to estimated sizes.
void setLabelFontPath(std::string path);
// Returns to the lookup above.
void resetLabelFontPath();

}  // namespace engine
