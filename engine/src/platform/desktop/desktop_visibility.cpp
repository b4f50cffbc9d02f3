/*
 * Ignores the call-back, so the desktop reports no visibility changes.
 */
#include "platform/page_visibility.hpp"

namespace engine::platform {

void watchPageVisibility(std::function<void(bool)>) {}

}  // namespace engine::platform
