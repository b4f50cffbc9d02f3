#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/event/events.hpp"

namespace engine {

// Delivers touches, keys and acceleration to listeners, front to back:
// fixed priorities below zero (lowest first), then listeners bound to nodes in
// front-to-back drawing order, then fixed priorities above zero. Listeners
// bound to a node hear nothing while the node is not running and are removed
// when it is cleaned up, or with it when it is destroyed. Changes made by a
// listener take effect for the next event.
class EventDispatcher {
 public:
  void addEventListenerWithSceneGraphPriority(Ptr<EventListener> listener, Node* node);
  // priority must not be zero (zero is the scene-graph band).
  void addEventListenerWithFixedPriority(Ptr<EventListener> listener, int priority);
  void removeEventListener(EventListener* listener);
  void removeEventListenersForTarget(Node* node);
  // With keep, the listeners bound to keep or to a node below it stay: a scene
  // built to replace the running one keeps its own.
  void removeAllEventListeners(const Node* keep = nullptr);
  // Registered listeners, not counting those whose node is gone.
  std::size_t listenerCount() const;

  // Disabled while a scene fade runs.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  // Touch input from the host, in design coordinates.
  void touchBegan(int id, Vec2 location);
  void touchMoved(int id, Vec2 location);
  void touchEnded(int id, Vec2 location);
  void touchCancelled(int id, Vec2 location);

  void keyPressed(KeyCode key);
  void keyReleased(KeyCode key);
  void acceleration(const Acceleration& value);

  // Drops every listener and touch; for a fresh start.
  void reset();

 private:
  void add(Ptr<EventListener> listener);
  bool isLive(const EventListener& l) const;
  // Bound to a node that was destroyed without a cleanup.
  static bool isOrphan(const EventListener& l);
  void dropOrphans();
  // Registered listeners of type T in dispatch order.
  template <class T>
  std::vector<Ptr<T>> ordered() const;
  void finishTouch(int id, Vec2 location, bool cancelled);
  // Drawing position of each node of the active scene, back to front; built
  // again only when the scene, or the tree or a z order in it, has changed.
  const std::unordered_map<const Node*, std::size_t>& drawingDepths() const;

  std::vector<Ptr<EventListener>> listeners_;
  std::map<int, Touch> touches_;
  std::map<int, std::vector<Ptr<TouchListener>>> claims_;
  std::uint64_t nextOrder_ = 0;
  bool enabled_ = true;
  mutable std::unordered_map<const Node*, std::size_t> depths_;
  mutable const Scene* depthsScene_ = nullptr;
  mutable std::uint64_t depthsVersion_ = 0;
};

}  // namespace engine
