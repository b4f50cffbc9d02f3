#include "engine/automation/host_messages.hpp"

#include "engine/base/log.hpp"

namespace engine {
namespace {
HostMessageHandler& handler() {
  static HostMessageHandler h;
  return h;
}
}  // namespace

void setHostMessageHandler(HostMessageHandler h) { handler() = std::move(h); }

void deliverHostMessage(const std::string& text) {
  // A copy, so that a handler replacing itself does not pull the rug from under its own call.
  const HostMessageHandler current = handler();
  if (!current) {
    logError("host", "no receiver for host message " + text);
    return;
  }
  current(text);
}

}  // namespace engine
