#pragma once

#include "engine/base/math.hpp"
#include "engine/event/events.hpp"
#include "engine/scene/node.hpp"

// The one hit-test module of scenes and popups. A box is the node's as it
// reports it in its parent's space; a touch is taken into that space first, so
// a node is hit where it is drawn, inside a panel that slides or a grid that
// sits apart. A null node is never hit.
namespace game {

// A tool or zone: its box, whether or not it is shown. point is in the node's
// parent's space (an activity scene file's root space is the layer's).
bool boxContains(const engine::Node* node, engine::Vec2 point);

// The least a tool's touch area measures each way, in design points.
inline constexpr double kMinTouchSide = 64;
// Where a tool is taken: its box, grown about its centre to kMinTouchSide
// each way where it is smaller, so that a small picture is still easy to take.
engine::Rect touchArea(const engine::Node& node);
bool gripContains(const engine::Node* node, engine::Vec2 point);
bool boxesMeet(const engine::Node* a, const engine::Node* b);

// Whether the touch lands inside node's box, shown or not.
bool isInside(const engine::Node* node, const engine::Touch& touch);

// The same, and node is shown: it and all its ancestors are visible
// (Node::isVisibleInTree).
bool isShownAndTouched(const engine::Node* node, const engine::Touch& touch);
// A button of an activity: shown, none of it and its ancestors scaled to
// nothing, and touched. A hidden or shrunk-away button is never hit (a
// scaled-away box still holds its own centre).
bool buttonTouched(const engine::Node* node, const engine::Touch& touch);

}  // namespace game
