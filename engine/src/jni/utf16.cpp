/*
 * Converts between UTF-8 and UTF-16, putting U+FFFD in place of malformed input instead of
 * failing. Decoding relies on utf8Lead() for the sequence length and the range allowed for the
 * second byte.
 */
#include "engine/jni/utf16.hpp"

#include <cstdint>
#include "base/utf8.hpp"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void appendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out += static_cast<char16_t>(cp);
    return;
  }
  // Example: U+1F600 becomes 0xF600 here; its upper bits, 0x3D, give 0xD83D and its low ten,
  // 0x200, give 0xDE00.
  cp -= 0x10000;
  out += static_cast<char16_t>(0xD800 + (cp >> 10));
  out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
}

bool isHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

std::u16string utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough for any input: a sequence never yields more units than it has bytes.
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<std::uint8_t>(utf8[i]);
    const Utf8Lead lead = utf8Lead(b);
    if (lead.length == 0) {
      out += static_cast<char16_t>(kReplacement);
      ++i;
      continue;
    }
    // The lead's payload bits: 7, 5, 4 or 3 of them.
    char32_t cp = lead.length == 1 ? b : b & (0xFF >> (lead.length + 1));
    int k = 1;
    for (; k < lead.length; ++k) {
      if (i + k >= utf8.size()) break;
      const auto c = static_cast<std::uint8_t>(utf8[i + k]);
      // Only the second byte's range depends on the lead; later ones may be any continuation byte.
      const std::uint8_t low = k == 1 ? lead.low : 0x80;
      const std::uint8_t high = k == 1 ? lead.high : 0xBF;
      if (c < low || c > high) break;
      cp = (cp << 6) | (c & 0x3F);
    }
    // A sequence cut short counts once; the byte that broke it starts the next.
    appendUtf16(out, k == lead.length ? cp : kReplacement);
    i += k;
  }
  return out;
}

std::string utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const char16_t u = utf16[i];
    // A valid pair uses up two units, hence the extra increment; a surrogate without its partner
    // becomes U+FFFD.
    if (isHighSurrogate(u) && i + 1 < utf16.size() && isLowSurrogate(utf16[i + 1])) {
      appendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(utf16[i + 1]) - 0xDC00));
      ++i;
    } else if (isHighSurrogate(u) || isLowSurrogate(u)) {
      appendUtf8(out, kReplacement);
    } else {
      appendUtf8(out, u);
    }
  }
  return out;
}

}  // namespace engine
