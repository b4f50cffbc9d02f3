/*
 * Delivers touches, keys and acceleration to registered listeners. New touches, keys and
 * acceleration go through a sorted list of live listeners: negative fixed priorities, then
 * scene-graph listeners from front to back, then positive priorities. Listeners that accept the
 * start of a touch are kept in claims_ under its id, and they alone hear of its moves and its end.
 * Callbacks may change the registrations, so delivery runs over copies and asks isLive() again
 * before each call.
 */
#include "engine/event/event_dispatcher.hpp"

#include <algorithm>

#include "engine/scene/director.hpp"
#include "engine/scene/draw_order.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

// An orphan is a scene-graph listener whose node is gone. It stays in the list until the next add
// or touch start, so listenerCount() leaves it out.
bool EventDispatcher::isOrphan(const EventListener& l) { return l.sceneGraph_ && !l.boundNode(); }

void EventDispatcher::dropOrphans() {
  std::erase_if(listeners_, [](const Ptr<EventListener>& l) {
    if (!isOrphan(*l)) return false;
    l->registered_ = false;
    return true;
  });
}

std::size_t EventDispatcher::listenerCount() const {
  return std::count_if(listeners_.begin(), listeners_.end(), [](const auto& l) { return !isOrphan(*l); });
}

void EventDispatcher::add(Ptr<EventListener> listener) {
  // A listener can be registered only once at a time; adding it again leaves its place and order
  // unchanged.
  if (!listener || listener->registered_) return;
  dropOrphans();
  listener->registered_ = true;
  // The running number decides between listeners of the same node, where the latest goes first.
  listener->order_ = nextOrder_++;
  listeners_.push_back(std::move(listener));
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(Ptr<EventListener> listener, Node* node) {
  if (!listener || !node) return;
  listener->sceneGraph_ = true;
  listener->node_ = Weak<Node>(node);
  add(std::move(listener));
}

void EventDispatcher::addEventListenerWithFixedPriority(Ptr<EventListener> listener, int priority) {
  // Priority 0 is refused because the sign decides whether a listener comes before or after the
  // scene graph.
  if (!listener || priority == 0) return;
  listener->sceneGraph_ = false;
  listener->fixedPriority_ = priority;
  add(std::move(listener));
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  auto it = std::find(listeners_.begin(), listeners_.end(), listener);
  if (it == listeners_.end()) return;
  (*it)->registered_ = false;
  listeners_.erase(it);
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
  std::erase_if(listeners_, [node](const Ptr<EventListener>& l) {
    const bool bound = l->sceneGraph_ && l->boundNode() == node;
    // A delivery under way may still hold this listener in its copy; the cleared flag makes
    // isLive() skip it there.
    if (bound) l->registered_ = false;
    return bound;
  });
}

void EventDispatcher::removeAllEventListeners(const Node* keep) {
  std::erase_if(listeners_, [keep](const Ptr<EventListener>& l) {
    // Walking up the parents spares listeners bound to keep or to a node below it. Fixed-priority
    // listeners have no node and are removed, and with a null keep everything goes.
    for (const Node* n = l->sceneGraph_ ? l->boundNode() : nullptr; keep && n; n = n->parent()) {
      if (n == keep) return false;
    }
    l->registered_ = false;
    return true;
  });
}

void EventDispatcher::reset() {
  removeAllEventListeners();
  // Touches are forgotten without a cancel callback; later moves or ends with their ids are
  // ignored.
  touches_.clear();
  claims_.clear();
  enabled_ = true;
}

bool EventDispatcher::isLive(const EventListener& l) const {
  if (!l.registered_ || !l.enabled_) return false;
  if (!l.sceneGraph_) return true;
  const Node* node = l.boundNode();
  // A node outside the running scene keeps its listener registered but silent.
  return node && node->isRunning();
}

const std::unordered_map<const Node*, std::size_t>& EventDispatcher::drawingDepths() const {
  Scene* scene = Director::instance().activeScene();
  // Depths are reused until the active scene or the tree version changes, so a run of events on an
  // unchanged tree walks it only once.
  if (scene == depthsScene_ && Node::treeVersion() == depthsVersion_) return depths_;
  depths_.clear();
  if (scene) {
    const auto items = drawOrder(*scene, /*includeHidden=*/true);
    // The depth is the place in the drawing order: a larger one is drawn later and so lies in
    // front.
    for (std::size_t i = 0; i < items.size(); ++i) depths_[items[i].node] = i;
  }
  depthsScene_ = scene;
  depthsVersion_ = Node::treeVersion();
  return depths_;
}

template <class T>
std::vector<Ptr<T>> EventDispatcher::ordered() const {
  std::vector<Ptr<T>> fixedFront, sceneGraph, fixedBack;
  for (const auto& l : listeners_) {
    auto* typed = dynamic_cast<T*>(l.get());
    if (!typed || !isLive(*l)) continue;
    if (l->sceneGraph_) sceneGraph.emplace_back(typed);
    else (l->fixedPriority_ < 0 ? fixedFront : fixedBack).emplace_back(typed);
  }
  const auto byPriority = [](const Ptr<T>& a, const Ptr<T>& b) {
    return a->fixedPriority_ < b->fixedPriority_;
  };
  // The lower number goes first and equal priorities keep the order of registration: -5, -1, the
  // scene graph, 1, 5.
  std::stable_sort(fixedFront.begin(), fixedFront.end(), byPriority);
  std::stable_sort(fixedBack.begin(), fixedBack.end(), byPriority);
  if (!sceneGraph.empty()) {
    const auto& depths = drawingDepths();
    const auto depthOf = [&depths](const Node* node) {
      const auto it = depths.find(node);
      // A node outside the drawing order counts as depth 0, the very back.
      return it == depths.end() ? std::size_t(0) : it->second;
    };
    // Front to back; among listeners of one node, the latest added first.
    std::stable_sort(sceneGraph.begin(), sceneGraph.end(), [&](const Ptr<T>& a, const Ptr<T>& b) {
      const std::size_t da = depthOf(a->boundNode()), db = depthOf(b->boundNode());
      return da != db ? da > db : a->order_ > b->order_;
    });
  }
  fixedFront.insert(fixedFront.end(), sceneGraph.begin(), sceneGraph.end());
  fixedFront.insert(fixedFront.end(), fixedBack.begin(), fixedBack.end());
  return fixedFront;
}

void EventDispatcher::touchBegan(int id, Vec2 location) {
  Touch& touch = touches_[id];
  touch = {id, location, location, location};
  auto& claimed = claims_[id];
  // A second start with the same id begins afresh and drops the earlier claims.
  claimed.clear();
  // While disabled the touch is recorded without claims, so enabling again in mid-touch does not
  // deliver its remaining events to anyone.
  if (!enabled_) return;
  dropOrphans();
  for (const auto& l : ordered<TouchListener>()) {
    if (!isLive(*l) || !l->onTouchBegan) continue;
    if (l->onTouchBegan(touch)) {
      claimed.push_back(l);
      // A swallowing listener ends the search, but those before it that accepted the touch keep
      // their claims.
      if (l->swallowTouches) break;
    }
  }
}

void EventDispatcher::touchMoved(int id, Vec2 location) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  // Locations are kept up even while disabled, so the first move after enabling starts from the
  // right previous point.
  it->second.previousLocation = it->second.location;
  it->second.location = location;
  if (!enabled_) return;
  const Touch touch = it->second;
  // Copies of touch and claims are used because a callback may end this very touch and erase both
  // entries.
  const auto claimed = claims_[id];
  for (const auto& l : claimed) {
    if (isLive(*l) && l->onTouchMoved) l->onTouchMoved(touch);
  }
}

void EventDispatcher::touchEnded(int id, Vec2 location) { finishTouch(id, location, false); }
void EventDispatcher::touchCancelled(int id, Vec2 location) { finishTouch(id, location, true); }

void EventDispatcher::finishTouch(int id, Vec2 location, bool cancelled) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  Touch touch = it->second;
  touch.previousLocation = touch.location;
  touch.location = location;
  // Touch and claims are removed before the callbacks run, so a callback may start a new touch
  // with the same id. They are also removed while disabled, when no callback runs.
  touches_.erase(it);
  const auto claimed = std::move(claims_[id]);
  claims_.erase(id);
  if (!enabled_) return;
  for (const auto& l : claimed) {
    if (!isLive(*l)) continue;
    const auto& fn = cancelled ? l->onTouchCancelled : l->onTouchEnded;
    if (fn) fn(touch);
  }
}

void EventDispatcher::keyPressed(KeyCode key) {
  if (!enabled_) return;
  for (const auto& l : ordered<KeyboardListener>()) {
    if (isLive(*l) && l->onKeyPressed) l->onKeyPressed(key);
  }
}

void EventDispatcher::keyReleased(KeyCode key) {
  if (!enabled_) return;
  // Keys have no claims: a release goes to those live now, whether or not they heard the press.
  for (const auto& l : ordered<KeyboardListener>()) {
    if (isLive(*l) && l->onKeyReleased) l->onKeyReleased(key);
  }
}

void EventDispatcher::acceleration(const Acceleration& value) {
  if (!enabled_) return;
  // Nothing is swallowed here, so each live listener with a callback gets the value.
  for (const auto& l : ordered<AccelerationListener>()) {
    if (isLive(*l) && l->onAcceleration) l->onAcceleration(value);
  }
}

}  // namespace engine
