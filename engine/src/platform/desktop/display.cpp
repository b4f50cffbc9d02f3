/*
 * Judges from the environment alone whether a display is available: a variable set to nothing
 * counts as unset, and an empty result means one is named.
 */
#include "platform/display.hpp"

#include <cstdlib>

namespace engine::platform {
namespace {
bool hasValue(const char* variable) {
  const char* value = std::getenv(variable);
  return value && value[0];
}
}  // namespace

std::string missingDisplay() {
  if (hasValue("DISPLAY") || hasValue("WAYLAND_DISPLAY")) return {};
  return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
}

}  // namespace engine::platform
