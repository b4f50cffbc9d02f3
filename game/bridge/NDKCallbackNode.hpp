#pragma once

#include <functional>
#include <string>

#include "engine/base/ref.hpp"
#include "engine/scene/node.hpp"

namespace game {

// What a registered message runs: called with the target as node and the
// converted message parameters as data (null when the message had none). data
// lives at least until the call returns; retain it to keep it longer.
using Selector = std::function<void(engine::Node* node, engine::Ref* data)>;

// A Selector that calls member on the node it is given, which must be a T.
template <class T>
Selector memberSelector(void (T::*member)(engine::Node*, engine::Ref*)) {
  return [member](engine::Node* node, engine::Ref* data) {
    if (T* self = dynamic_cast<T*>(node)) (self->*member)(node, data);
  };
}

// One registered selector: the message name it answers, its group, and the
// node it runs on. The target is held weakly: once the node is destroyed,
// getTarget() is null and the selector never runs.
class NDKCallbackNode {
 public:
  NDKCallbackNode(std::string group, std::string name, Selector selector, engine::Node* target)
      : selector_(std::move(selector)), name_(std::move(name)), group_(std::move(group)), target_(target) {}

  const Selector& getSelector() const { return selector_; }
  const std::string& getName() const { return name_; }
  const std::string& getGroup() const { return group_; }
  engine::Node* getTarget() const { return target_.get(); }

 private:
  Selector selector_;
  std::string name_;
  std::string group_;
  engine::Weak<engine::Node> target_;
};

}  // namespace game
