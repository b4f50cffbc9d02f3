#pragma once

#include <string>
#include <string_view>

// Conversions between UTF-8 and UTF-16, the encoding of Java strings. Each
// malformed UTF-8 sequence (overlong, surrogate, beyond U+10FFFF, cut short) and
// each unpaired surrogate becomes one U+FFFD.
namespace engine {

std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace engine
