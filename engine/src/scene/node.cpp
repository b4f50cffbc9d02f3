/*
 * Keeps the scene tree: children in order of local z, and the life-cycle calls, actions and frame
 * steps that run down through them. Call-backs may change the tree while it is being walked, so
 * removal only empties a slot and leaves a hole, and insertChild closes the holes before it shifts
 * anything. A walk under way gets a copy of the old list before such a shift. slot_ has to match a
 * child's index in children_, which is why each reordering ends in renumberFrom. Actions follow
 * the same pattern with holes of their own.
 */
#include "engine/scene/node.hpp"

#include <algorithm>
#include <cmath>

#include "engine/action/action.hpp"
#include "engine/event/event_dispatcher.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

// One counter for all nodes, raised when a child goes in or out or a z value changes.
std::uint64_t Node::treeVersion_ = 0;

// Walks over one node form a stack through outer_, with the innermost in walks_. Each reads
// children_ directly until keepCopy freezes the list for it, so the copy is paid for only when the
// list is reshaped mid-walk.
class Node::ChildWalk {
 public:
  explicit ChildWalk(const Node& node) : node_(node), outer_(node.walks_) { node.walks_ = this; }
  ~ChildWalk() { node_.walks_ = outer_; }
  ChildWalk(const ChildWalk&) = delete;
  ChildWalk& operator=(const ChildWalk&) = delete;

  const std::vector<Ptr<Node>>& list() const { return copied_ ? copy_ : node_.children_; }
  ChildWalk* outer() const { return outer_; }
  void keepCopy() {
    if (copied_) return;
    copy_ = node_.children_;
    copied_ = true;
  }

 private:
  const Node& node_;
  ChildWalk* outer_;
  std::vector<Ptr<Node>> copy_;
  bool copied_ = false;
};

template <class Fn>
void Node::forEachChild(Fn fn) const {
  ChildWalk walk(*this);
  for (std::size_t i = 0; i < walk.list().size(); ++i) {
    const Ptr<Node> child = walk.list()[i];  // fn may drop the list's reference
    if (child) fn(*child);
  }
}

Ptr<Node> Node::create() { return make<Node>(); }

Node::Node() = default;

Node::~Node() {
  for (auto& a : actions_) {
    if (a) a->stop();
  }
  // A child can outlive this node through another Ptr and must not point back to it.
  for (auto& c : children_) {
    if (c) c->parent_ = nullptr;
  }
}

void Node::beforeReshape() const {
  for (ChildWalk* walk = walks_; walk; walk = walk->outer()) walk->keepCopy();
}

void Node::compact() const {
  if (holes_ == 0) return;
  beforeReshape();
  std::erase_if(children_, [](const Ptr<Node>& c) { return !c; });
  holes_ = 0;
  renumberFrom(0);
}

void Node::renumberFrom(std::size_t first) const {
  for (std::size_t i = first; i < children_.size(); ++i) children_[i]->slot_ = i;
}

// The caller holds its own Ptr, since the slot's may be the last. With children a, b, c, vacating
// b leaves a, hole, c; vacating c then drops the last two slots and leaves a alone.
void Node::vacate(std::size_t slot) {
  ++treeVersion_;
  children_[slot] = nullptr;
  ++holes_;
  // Holes at the end go at once (shrinking shifts nothing), so removing from the back never leaves any.
  while (!children_.empty() && !children_.back()) {
    children_.pop_back();
    --holes_;
  }
}

void Node::setLocalZOrder(int z) {
  if (z == localZ_) return;
  localZ_ = z;
  ++treeVersion_;
  if (!parent_) return;
  Node* p = parent_;
  // Done before vacate, so that a walk under way still finds this node in its old place.
  p->beforeReshape();
  Ptr<Node> self(this);
  p->vacate(slot_);
  p->insertChild(std::move(self));
}

void Node::setGlobalZOrder(double z) {
  if (z == globalZ_) return;
  globalZ_ = z;
  ++treeVersion_;
}

void Node::insertChild(Ptr<Node> child) {
  // The search and the renumbering below read through the pointers, so no hole may remain.
  compact();
  beforeReshape();
  ++treeVersion_;
  // After every child of the same or lower z: order of addition breaks ties.
  auto pos = std::upper_bound(children_.begin(), children_.end(), child->localZ_,
                              [](int z, const Ptr<Node>& c) { return z < c->localZ_; });
  const auto first = static_cast<std::size_t>(pos - children_.begin());
  children_.insert(pos, std::move(child));
  renumberFrom(first);
}

void Node::addChild(Ptr<Node> child) {
  const int z = child ? child->localZ_ : 0;
  addChild(std::move(child), z);
}

void Node::addChild(Ptr<Node> child, int localZ) {
  // Refused without a word: null, a child that already has a parent, and the node itself.
  if (!child || child->parent_ || child.get() == this) return;
  child->localZ_ = localZ;
  child->parent_ = this;
  Node* added = child.get();
  insertChild(std::move(child));
  // Under a parent that is not running yet, the child enters later with the parent's onEnter.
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
    if (c && c->name_ == name) return c.get();
  }
  return nullptr;
}

// "menu/play" looks for menu here and play below it; an empty path gives this node. missing is a
// view into path and lives no longer than its text.
Node* Node::childAtPath(std::string_view path, std::string_view* missing) const {
  Node* node = const_cast<Node*>(this);
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    node = node->getChildByName(name);
    if (!node) {
      if (missing) *missing = name;
      return nullptr;
    }
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return node;
}

Node* Node::getChildByTag(int tag) const {
  for (const auto& c : children_) {
    if (c && c->tag_ == tag) return c.get();
  }
  return nullptr;
}

Node* Node::findDescendant(std::string_view name) const {
  for (const auto& c : children_) {
    if (!c) continue;
    if (c->name_ == name) return c.get();
    if (Node* found = c->findDescendant(name)) return found;
  }
  return nullptr;
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
  if (child && child->parent_ == this) detachChild(*child, cleanup);
}

// vacate leaves no hole at the end, so back() is never null here.
void Node::removeAllChildren(bool cleanup) {
  // From the back, and on until none is left: the exit call-backs may add children.
  while (!children_.empty()) detachChild(*children_.back(), cleanup);
}

// The child hears the exit calls while it is still attached. Without cleanup its actions stay in
// place and go on once it runs under a parent again.
void Node::detachChild(Node& node, bool cleanup) {
  const Ptr<Node> child(&node);
  if (child->running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  // The exit call-backs may already have taken the child away.
  if (child->parent_ != this) return;
  vacate(child->slot_);
  child->parent_ = nullptr;
}

bool Node::isVisibleInTree() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (!n->visible_) return false;
  }
  return true;
}

Scene* Node::scene() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::onEnter() {
  // Set before the walk: a child added by a call-back then enters through addChild, and the walk's
  // copy does not hold it, so it enters once.
  running_ = true;
  forEachChild([](Node& c) { c.onEnter(); });
}

void Node::onEnterTransitionDidFinish() {
  forEachChild([](Node& c) { c.onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
  forEachChild([](Node& c) { c.onExitTransitionDidStart(); });
}

void Node::onExit() {
  running_ = false;
  forEachChild([](Node& c) { c.onExit(); });
}

void Node::cleanup() {
  stopAllActions();
  unscheduleUpdate();
  Director::instance().eventDispatcher().removeEventListenersForTarget(this);
  forEachChild([](Node& c) { c.cleanup(); });
}

// The pivot is the point that lands on position_. At scale 2, no rotation, size 100 x 40, anchor
// 0.5 and position (200, 100), the pivot (50, 20) is shifted by (-100, -40), so the translation is
// (100, 60) and 2 * 50 + 100 = 200. With ignoreAnchor_ the corner of the unscaled, unturned box
// goes there instead.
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
  // The list is emptied before the stops, so actions started during them go into the fresh list.
  auto stopped = std::move(actions_);
  actions_.clear();
  actionHoles_ = 0;
  for (auto& a : stopped) {
    if (a) a->stop();
  }
}

void Node::stopAction(Action* action) {
  auto it = std::find(actions_.begin(), actions_.end(), action);
  if (!action || it == actions_.end()) return;
  Ptr<Action> keep = std::move(*it);
  // stepActions is going through the list by index, so the slot is only emptied; the outermost
  // pass sweeps it.
  if (steppingActions_) {
    ++actionHoles_;
  } else {
    actions_.erase(it);
  }
  keep->stop();
}

void Node::stopActionByTag(int tag) {
  if (Action* a = getActionByTag(tag)) stopAction(a);
}

Action* Node::getActionByTag(int tag) const {
  for (const auto& a : actions_) {
    if (a && a->tag() == tag) return a.get();
  }
  return nullptr;
}

std::size_t Node::numberOfRunningActions() const { return actions_.size() - actionHoles_; }

void Node::update(double) {}

void Node::draw(Renderer&, const Affine&, double) {}

void Node::stepActions(double dt) {
  // Call-backs may run, stop or remove actions, or remove this node. Actions
  // they run are not stepped before the next frame (their run frame is this one).
  const std::uint64_t frame = Director::instance().frames();
  ++steppingActions_;
  for (std::size_t i = 0; i < actions_.size() && running_; ++i) {
    const Ptr<Action> a = actions_[i];
    if (!a || a->target() != this || a->runFrame_ == frame) continue;
    a->step(dt);
    if (a->isDone()) stopAction(a.get());
  }
  if (--steppingActions_ == 0 && actionHoles_ > 0) {
    std::erase_if(actions_, [](const Ptr<Action>& a) { return !a; });
    actionHoles_ = 0;
  }
}

void Node::stepFrame(double dt) {
  if (updateScheduled_) update(dt);
  if (!actions_.empty()) stepActions(dt);
  forEachChild([this, dt](Node& c) {
    // A walk that has its own copy may still hold children removed or moved since.
    if (c.parent_ == this && c.running_) c.stepFrame(dt);
  });
}

}  // namespace engine
