#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/action/action.hpp"
#include "engine/action/ease.hpp"
#include "engine/base/math.hpp"

// Factories for the engine's actions. Durations are in seconds.
namespace engine {

using ActionPtr = Ptr<FiniteTimeAction>;

ActionPtr delay(double seconds);
ActionPtr call(std::function<void()> fn);
// The call-back receives the node that runs the action.
ActionPtr callN(std::function<void(Node*)> fn);
// The call-back receives the node and data; the action keeps data alive until it is gone.
ActionPtr callND(std::function<void(Node*, Ref*)> fn, Ptr<Ref> data);

// Runs the steps one after another; a step that finishes mid-frame hands the rest
// of the frame to the next one.
ActionPtr sequence(std::vector<ActionPtr> steps);
// Runs the steps side by side; lasts as long as the longest.
ActionPtr spawn(std::vector<ActionPtr> steps);
ActionPtr repeat(ActionPtr action, unsigned times);
// Never finishes; restarts the action each time it ends.
Ptr<Action> repeatForever(ActionPtr action);

ActionPtr moveTo(double seconds, Vec2 position);
// Adds to other motion of the node (other moves, code) rather than overwriting it.
ActionPtr moveBy(double seconds, Vec2 delta);
ActionPtr scaleTo(double seconds, double scale);
ActionPtr scaleTo(double seconds, double scaleX, double scaleY);
ActionPtr fadeIn(double seconds);
ActionPtr fadeOut(double seconds);
ActionPtr fadeTo(double seconds, std::uint8_t opacity);
// Target must be a PercentageTarget (a progress timer); 0..100, from the current value.
ActionPtr progressTo(double seconds, double percentage);

ActionPtr ease(Ease curve, ActionPtr action);
inline ActionPtr easeBounceInOut(ActionPtr a) { return ease(Ease::BounceInOut, std::move(a)); }
inline ActionPtr easeExponentialInOut(ActionPtr a) { return ease(Ease::ExponentialInOut, std::move(a)); }
inline ActionPtr easeCubicInOut(ActionPtr a) { return ease(Ease::CubicInOut, std::move(a)); }

}  // namespace engine
