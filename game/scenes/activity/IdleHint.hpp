#pragma once

#include <functional>

#include "engine/nodes/sprite.hpp"
#include "engine/scene/node.hpp"

namespace game {

// What the idle hint shows: the node to take and what to do with it. A Drop
// or a Rub goes on to zone.
struct HintTarget {
  enum class Gesture { Tap, Drop, Rub };
  const engine::Node* node = nullptr;
  Gesture gesture = Gesture::Tap;
  const engine::Node* zone = nullptr;
};

// The pointing hand that comes when the child has done nothing for a while:
// 5 s after the last touch (or the last tool offered) it shows the tool and
// its gesture (a tap, the drag to its place, the rub over it), and again
// every 8 s while nothing happens. The trace has {"ev":"hint","node":NAME}
// each time it starts. rest() hides it and starts the wait again; the scene
// calls it on every touch and offer. Points are in the layer's space.
class IdleHint {
 public:
  static constexpr double kFirstSeconds = 5;
  static constexpr double kAgainSeconds = 8;

  // Adds the hand to layer (z order 7), hidden; target tells what to show now
  // (no node: nothing to show, and it waits its next turn).
  void attach(engine::Node& layer, std::function<HintTarget()> target);
  void rest();
  // Shows the hint at once, as a tap on a tool not offered yet asks.
  void wake();
  // Hidden, and no more turns until the next rest().
  void stop();
  engine::Sprite* hand() const { return hand_.get(); }

 private:
  void schedule(double seconds);
  void point();

  engine::Weak<engine::Sprite> hand_;
  std::function<HintTarget()> target_;
};

}  // namespace game
