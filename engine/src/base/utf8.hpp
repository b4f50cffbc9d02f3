#pragma once

#include <string>

namespace engine {

// Appends code point cp as UTF-8. Values that are not Unicode scalar values
// (surrogates, beyond U+10FFFF) become U+FFFD.
void appendUtf8(std::string& out, char32_t cp);

}  // namespace engine
