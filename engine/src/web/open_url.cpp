/*
 * Passes an address to the system browser only on a desktop host, and only if it is http or https
 * without control characters; the trace comes first, so refused addresses are recorded too.
 */
#include "engine/web/open_url.hpp"

#include <algorithm>
#include <string>

#include "engine/base/log.hpp"
#include "engine/base/trace.hpp"
#include "engine/web/web_host.hpp"
#include "platform/browser.hpp"
#include "web/url_scheme.hpp"

namespace engine {
namespace {

constexpr const char* kLogTag = "OpenURL";

bool hasControlCharacters(std::string_view url) {
  // Without the cast, a UTF-8 byte such as 0xC3 could be a negative char (-61) and count as below
  // 0x20.
  return std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

}  // namespace

bool openURL(std::string_view url) {
  trace::url(url);
  if (!web::isDesktop()) return false;
  const std::string address(url);
  if (!web::isHttpUrl(url) || hasControlCharacters(url)) {
    logInfo(kLogTag, "not opened here: " + address);
    return false;
  }
  return platform::openInBrowser(address);
}

}  // namespace engine
