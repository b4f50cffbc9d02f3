#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Appends code point cp as UTF-8. Values that are not Unicode scalar values
// (surrogates, beyond U+10FFFF) become U+FFFD.
void appendUtf8(std::string& out, char32_t cp);

struct Utf8Lead {
  int length;              // bytes in the sequence, 0 when the byte cannot start one
  std::uint8_t low, high;  // range of the second byte
};

// What a well-formed UTF-8 sequence that starts with byte b looks like; the
// second-byte ranges exclude overlong forms, surrogates and code points beyond
// U+10FFFF. Every further byte lies in 0x80..0xBF.
Utf8Lead utf8Lead(std::uint8_t b);

}  // namespace engine
