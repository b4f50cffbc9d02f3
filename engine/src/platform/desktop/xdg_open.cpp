#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <vector>

#include "engine/base/log.hpp"
#include "engine/scene/director.hpp"
#include "platform/browser.hpp"

extern char** environ;

namespace engine::platform {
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

}  // namespace

// Started directly with the address as its one argument: no shell.
bool openInBrowser(const std::string& url) {
  char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  if (const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ); error != 0) {
    logError(kLogTag, "cannot start xdg-open for " + url + ": " + std::strerror(error));
    return false;
  }
  launched().push_back(pid);
  Director::instance().scheduler().schedule(kReapKey, reapLaunched);
  return true;
}

}  // namespace engine::platform
