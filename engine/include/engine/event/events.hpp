#pragma once

#include <functional>

#include "engine/base/math.hpp"
#include "engine/base/ref.hpp"
#include "engine/scene/node.hpp"

namespace engine {

// One finger (or the mouse). Locations are in design space, origin bottom-left.
struct Touch {
  int id = 0;
  Vec2 location;
  Vec2 previousLocation;
  Vec2 startLocation;
};

enum class KeyCode { Unknown, Back, Menu, Enter, Space };

struct Acceleration {
  double x = 0, y = 0, z = 0;
  double timestamp = 0;
};

class EventListener : public Ref {
 public:
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // The node whose drawing order sets the priority; null for fixed priority.
  Node* boundNode() const { return node_.get(); }

 private:
  friend class EventDispatcher;
  bool enabled_ = true;
  bool registered_ = false;
  bool sceneGraph_ = false;
  int fixedPriority_ = 0;
  std::uint64_t order_ = 0;
  Weak<Node> node_;
};

// Single-touch listener. Only a touch that began answers true goes on to moved,
// ended or cancelled for this listener. A swallowing listener that claims a touch
// hides it from the listeners behind it.
class TouchListener : public EventListener {
 public:
  static Ptr<TouchListener> create() { return make<TouchListener>(); }
  std::function<bool(const Touch&)> onTouchBegan;
  std::function<void(const Touch&)> onTouchMoved;
  std::function<void(const Touch&)> onTouchEnded;
  std::function<void(const Touch&)> onTouchCancelled;
  bool swallowTouches = false;
};

class KeyboardListener : public EventListener {
 public:
  static Ptr<KeyboardListener> create() { return make<KeyboardListener>(); }
  std::function<void(KeyCode)> onKeyPressed;
  std::function<void(KeyCode)> onKeyReleased;
};

class AccelerationListener : public EventListener {
 public:
  static Ptr<AccelerationListener> create(std::function<void(const Acceleration&)> fn) {
    auto l = make<AccelerationListener>();
    l->onAcceleration = std::move(fn);
    return l;
  }
  std::function<void(const Acceleration&)> onAcceleration;
};

}  // namespace engine
