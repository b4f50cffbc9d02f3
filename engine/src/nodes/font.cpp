/*
 * Picks the font file for labels: a path set by setLabelFontPath() wins, then DejaVu Sans, then
 * the file named by GLIMMORA_FONT. The search result is kept per weight, even when empty, so a
 * font installed later is not noticed.
 */
#include "engine/nodes/font.hpp"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

bool isFile(const char* path) {
  std::error_code ec;
  return path && *path && std::filesystem::is_regular_file(path, ec);
}

std::string lookUp(bool bold) {
  // Without the bold file, bold text falls through to the regular face.
  if (bold && isFile(kDejaVuBold)) return kDejaVuBold;
  if (isFile(kDejaVu)) return kDejaVu;
  const char* chosen = std::getenv("GLIMMORA_FONT");
  return isFile(chosen) ? chosen : std::string{};
}

struct FontChoice {
  std::optional<std::string> forced;
  std::optional<std::string> found[2];
};

FontChoice& choice() {
  static FontChoice c;
  return c;
}

}  // namespace

const std::string& labelFontPath(bool bold) {
  FontChoice& c = choice();
  if (c.forced) return *c.forced;
  std::optional<std::string>& found = c.found[bold ? 1 : 0];
  if (!found) found = lookUp(bold);
  return *found;
}

// An empty path still counts as forced and means no font.
void setLabelFontPath(std::string path) { choice().forced = std::move(path); }

void resetLabelFontPath() { choice().forced.reset(); }

}  // namespace engine
