#include "engine/base/json_text.hpp"

#include <cstdint>
#include <cstdio>

#include "base/utf8.hpp"

namespace engine {
namespace {

// The length of the well-formed UTF-8 sequence that starts s[i], or 0 when the
// bytes there are not one (a stray continuation byte, an overlong form, a
// surrogate, a code point past U+10FFFF, a sequence cut short).
std::size_t utf8Length(std::string_view s, std::size_t i) {
  const Utf8Lead lead = utf8Lead(static_cast<std::uint8_t>(s[i]));
  const auto n = static_cast<std::size_t>(lead.length);
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const auto c = static_cast<std::uint8_t>(s[i + k]);
    if (c < (k == 1 ? lead.low : 0x80) || c > (k == 1 ? lead.high : 0xBF)) return 0;
  }
  return n;
}

}  // namespace

void appendJsonString(std::string& out, std::string_view s) {
  out += '"';
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else if (const std::size_t n = utf8Length(s, i); n > 0) {
          out.append(s, i, n);
          i += n;
          continue;
        } else {
          out += "\\ufffd";  // each byte that is not UTF-8 becomes the replacement character
        }
    }
    ++i;
  }
  out += '"';
}

}  // namespace engine
