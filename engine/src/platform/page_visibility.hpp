#pragma once

#include <functional>

namespace engine::platform {

// Calls shown(false) as soon as the page holding the game is hidden (another
// tab, the tablet's home screen) and shown(true) when it is back, even while
// the frame loop is held; an empty function stops it. Desktop windows have no
// page: their events arrive through SDL's queue, and this never calls.
void watchPageVisibility(std::function<void(bool shown)> shown);

}  // namespace engine::platform
