#include "engine/scene/node.hpp"

#include <algorithm>
#include <cmath>

#include "engine/action/action.hpp"
#include "engine/event/event_dispatcher.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

Ptr<Node> Node::create() { return make<Node>(); }

Node::Node() = default;

Node::~Node() {
  for (auto& a : actions_) a->stop();
  for (auto& c : children_) c->parent_ = nullptr;
}

void Node::setLocalZOrder(int z) {
  if (z == localZ_) return;
  localZ_ = z;
  if (!parent_) return;
  Node* p = parent_;
  auto it = std::find(p->children_.begin(), p->children_.end(), this);
  Ptr<Node> self = *it;
  p->children_.erase(it);
  p->insertChild(std::move(self));
}

void Node::insertChild(Ptr<Node> child) {
  // After every child of the same or lower z: order of addition breaks ties.
  auto pos = std::upper_bound(children_.begin(), children_.end(), child->localZ_,
                              [](int z, const Ptr<Node>& c) { return z < c->localZ_; });
  children_.insert(pos, std::move(child));
}

void Node::addChild(Ptr<Node> child) {
  const int z = child ? child->localZ_ : 0;
  addChild(std::move(child), z);
}

void Node::addChild(Ptr<Node> child, int localZ) {
  if (!child || child->parent_ || child.get() == this) return;
  child->localZ_ = localZ;
  child->parent_ = this;
  Node* added = child.get();
  insertChild(std::move(child));
  if (running_) {
    added->onEnter();
    added->onEnterTransitionDidFinish();
  }
}

void Node::addChild(Ptr<Node> child, int localZ, std::string name) {
  if (child) child->setName(std::move(name));
  addChild(std::move(child), localZ);
}

Node* Node::getChildByName(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
  }
  return nullptr;
}

Node* Node::getChildByTag(int tag) const {
  for (const auto& c : children_) {
    if (c->tag_ == tag) return c.get();
  }
  return nullptr;
}

Node* Node::findDescendant(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (Node* found = c->findDescendant(name)) return found;
  }
  return nullptr;
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == child) {
      detachChild(i, cleanup);
      return;
    }
  }
}

void Node::removeAllChildren(bool cleanup) {
  while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::detachChild(std::size_t index, bool cleanup) {
  Ptr<Node> child = children_[index];
  if (child->running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  // The exit call-backs may have changed the list; find the child again.
  auto it = std::find(children_.begin(), children_.end(), child.get());
  if (it != children_.end()) children_.erase(it);
  child->parent_ = nullptr;
}

Scene* Node::scene() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

namespace {
// The call-backs may change the children; walk a copy.
template <class Fn>
void forEachChild(const std::vector<Ptr<Node>>& children, Fn fn) {
  const std::vector<Ptr<Node>> copy = children;
  for (const auto& c : copy) fn(*c);
}
}  // namespace

void Node::onEnter() {
  running_ = true;
  forEachChild(children_, [](Node& c) { c.onEnter(); });
}

void Node::onEnterTransitionDidFinish() {
  forEachChild(children_, [](Node& c) { c.onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
  forEachChild(children_, [](Node& c) { c.onExitTransitionDidStart(); });
}

void Node::onExit() {
  running_ = false;
  forEachChild(children_, [](Node& c) { c.onExit(); });
}

void Node::cleanup() {
  stopAllActions();
  unscheduleUpdate();
  Director::instance().eventDispatcher().removeEventListenersForTarget(this);
  forEachChild(children_, [](Node& c) { c.cleanup(); });
}

Affine Node::nodeToParentTransform() const {
  const double r = degreesToRadians(rotation_);
  const double cs = std::cos(r), sn = std::sin(r);
  const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
  Affine t{cs * scaleX_, -sn * scaleX_, sn * scaleY_, cs * scaleY_, 0, 0};
  const Vec2 origin = ignoreAnchor_ ? position_ + pivot : position_;
  const Vec2 shifted = t.apply(-pivot);
  t.tx = origin.x + shifted.x;
  t.ty = origin.y + shifted.y;
  return t;
}

Affine Node::nodeToWorldTransform() const {
  Affine t = nodeToParentTransform();
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
  return t;
}

Rect Node::boundingBox() const {
  return nodeToParentTransform().applyToRect({{0, 0}, size_});
}

Action* Node::runAction(Ptr<Action> action) {
  if (!action) return nullptr;
  Action* raw = action.get();
  raw->runFrame_ = Director::instance().frames();
  actions_.push_back(std::move(action));
  raw->start(this);
  return raw;
}

void Node::stopAllActions() {
  auto stopped = std::move(actions_);
  actions_.clear();
  for (auto& a : stopped) a->stop();
}

void Node::stopAction(Action* action) {
  auto it = std::find(actions_.begin(), actions_.end(), action);
  if (it == actions_.end()) return;
  Ptr<Action> keep = *it;
  actions_.erase(it);
  keep->stop();
}

void Node::stopActionByTag(int tag) {
  if (Action* a = getActionByTag(tag)) stopAction(a);
}

Action* Node::getActionByTag(int tag) const {
  for (const auto& a : actions_) {
    if (a->tag() == tag) return a.get();
  }
  return nullptr;
}

std::size_t Node::numberOfRunningActions() const { return actions_.size(); }

void Node::update(double) {}

void Node::draw(Renderer&, const Affine&, double) {}

void Node::stepFrame(double dt) {
  if (updateScheduled_) update(dt);
  if (!actions_.empty()) {
    // Call-backs may run, stop or remove actions, or remove this node: step a copy.
    const std::vector<Ptr<Action>> stepping = actions_;
    const std::uint64_t frame = Director::instance().frames();
    for (const auto& a : stepping) {
      if (!running_) break;
      if (a->target() != this || a->runFrame_ == frame) continue;
      a->step(dt);
      if (a->isDone()) stopAction(a.get());
    }
  }
  if (children_.empty()) return;
  const std::vector<Ptr<Node>> copy = children_;
  for (const auto& c : copy) {
    if (c->parent_ == this && c->running_) c->stepFrame(dt);
  }
}

}  // namespace engine
