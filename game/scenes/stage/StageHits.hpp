#pragma once

#include "engine/base/math.hpp"
#include "engine/event/events.hpp"
#include "engine/scene/node.hpp"

// The hit tests of activity scenes. Points are in the layer's space and boxes
// as each node reports them in its parent's space (activity scene files make
// the two coincide). A null node is never hit.
namespace game {

// A tool or zone: its box, whether or not it is shown.
bool boxContains(const engine::Node *node, engine::Vec2 point);

// The least a tool's touch area measures each way, in design points.
inline constexpr double kMinTouchSide = 64;
// Where a tool is taken: its box, grown about its centre to kMinTouchSide
// each way where it is smaller, so that a small picture is still easy to take.
engine::Rect touchArea(const engine::Node &node);
bool gripContains(const engine::Node *node, engine::Vec2 point);
bool boxesMeet(const engine::Node *a, const engine::Node *b);

// A button: only while it and all its ancestors are visible and none of them is
// scaled to nothing, so a hidden or shrunk-away button is never hit.
bool buttonHit(const engine::Node *node, engine::Vec2 point);
// The same for a button inside a part that moves or sits apart (a panel that
// its timeline slides in, a grid): the touch is taken into the button's
// parent's space, so the button is hit where it is drawn.
bool buttonTouched(const engine::Node *node, const engine::Touch &touch);

}  // namespace game
