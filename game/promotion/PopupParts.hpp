#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/event/events.hpp"
#include "engine/nodes/menu.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/scene/node.hpp"
#include "game/foundation/SceneParts.hpp"

// Pieces that every promotion popup is built from, besides the scene parts
// of SceneParts.hpp.
namespace game {

// Registers a swallowing single-touch listener for owner at scene-graph
// priority, calling began for each new touch. began's answer claims the touch;
// popups answer false so that touches also reach the scene below.
void listenToTouches(engine::Node* owner, std::function<bool(const engine::Touch&)> began);

// Closes a promotion popup: its timeline plays "Empty", and 0.5 s later the
// scene's touch gate opens and the popup leaves its parent, which frees its
// pictures and its listener. The popup answers no touch from the call on.
void closePopup(engine::Node& popup, const engine::Weak<engine::Timeline>& timeline);

// Disables and hides the menu that a popup covers, if there is one.
void setAsideMenu(engine::Menu* menu);


// Puts the picture file at path on sprite in place of its own, scaled to the
// sprite's current size. A file that is missing, not a decodable PNG, or over
// twice the sprite's drawn size on a side (it is never decoded) leaves the
// sprite as it was, with one log line; returns whether it was shown.
bool showDownloadedPicture(engine::Sprite* sprite, const std::string& path);

}  // namespace game
