#pragma once

#include <string>
#include <string_view>

namespace engine {

// Appends s as a quoted JSON string: control characters, quote and backslash
// escaped, UTF-8 copied as it is, and each byte that is not part of a
// well-formed UTF-8 sequence written as \ufffd, so that the text is always valid JSON.
void appendJsonString(std::string& out, std::string_view s);

}  // namespace engine
