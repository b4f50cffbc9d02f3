#include "game/scenes/PopupPoll.hpp"

#include "engine/action/actions.hpp"

namespace game {

namespace {
constexpr double kPollSeconds = 2.0;
}

void pollUntil(engine::Node& node, const BoolKey& key, std::function<void()> closed) {
  if (read(key)) {
    closed();
    return;
  }
  // The call runs as one of node's actions, so node is there when it does.
  node.runAction(engine::sequence(
      {engine::delay(kPollSeconds), engine::call([&node, key, closed] { pollUntil(node, key, closed); })}));
}

}  // namespace game
