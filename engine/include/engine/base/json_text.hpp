#pragma once

#include <string>
#include <string_view>

namespace engine {

// Appends s as a quoted JSON string (control characters, quote and backslash escaped;
// other bytes, UTF-8 included, copied as they are).
void appendJsonString(std::string& out, std::string_view s);

}  // namespace engine
