/*
 * Holds the process-wide desktop flag, false until setDesktop is called, and the http/https test
 * that page loading and openURL share.
 */
#include "engine/web/web_host.hpp"

#include <cctype>

#include "web/url_scheme.hpp"

namespace engine::web {
namespace {
bool desktop = false;

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  }
  return true;
}
}  // namespace

void setDesktop(bool on) { desktop = on; }
bool isDesktop() { return desktop; }

bool isHttpUrl(std::string_view url) { return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://"); }

}  // namespace engine::web
