#include "engine/web/open_url.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/log.hpp"
#include "engine/base/trace.hpp"
#include "engine/scene/director.hpp"
#include "engine/web/web_host.hpp"
#include "web/url_scheme.hpp"

extern char** environ;

namespace engine {
namespace {

constexpr const char* kLogTag = "OpenURL";
constexpr const char* kReapKey = "engine.open-url";

// Browsers started and not yet reaped; polled from the frame loop so that no
// finished launcher stays a zombie.
std::vector<pid_t>& launched() {
  static std::vector<pid_t> pids;
  return pids;
}

void reapLaunched(double) {
  std::erase_if(launched(), [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
  if (launched().empty()) Director::instance().scheduler().unschedule(kReapKey);
}

bool hasControlCharacters(std::string_view url) {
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
  char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(address.c_str()), nullptr};
  pid_t pid = 0;
  if (const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ); error != 0) {
    logError(kLogTag, "cannot start xdg-open for " + address + ": " + std::strerror(error));
    return false;
  }
  launched().push_back(pid);
  Director::instance().scheduler().schedule(kReapKey, reapLaunched);
  return true;
}

}  // namespace engine
