#pragma once

#include <string>
#include <string_view>

namespace engine::web {

// The readable text of an HTML document: tags, comments, scripts and styles
// dropped; block elements and <br> break lines; common and numeric character
// references decoded; runs of white space folded; at most one empty line in a row.
std::string htmlToText(std::string_view html);

}  // namespace engine::web
