#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/base/ref.hpp"

namespace engine {

class Action;
class Renderer;
class Scene;

// A node of the scene graph. Parents own their children (Ptr); everything else
// holds a Node through Weak or a raw pointer that does not outlive the call.
//
// Transform: the node's content rectangle (0,0)-(size) is scaled and rotated about
// its anchor point (anchor × size), then placed so that the anchor sits at
// position in the parent's space. With ignoreAnchorPointForPosition, position
// names the bottom-left corner instead (layers and scenes). Rotation is in
// degrees, clockwise positive.
class Node : public Ref {
 public:
  static Ptr<Node> create();
  Node();
  ~Node() override;

  // Identity.
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  // The concrete class's name, as the trace reports it.
  virtual std::string_view className() const { return "Node"; }

  // Geometry.
  Vec2 position() const { return position_; }
  void setPosition(Vec2 p) { position_ = p; }
  void setPosition(double x, double y) { position_ = {x, y}; }
  Vec2 anchorPoint() const { return anchor_; }
  void setAnchorPoint(Vec2 a) { anchor_ = a; }
  Size contentSize() const { return size_; }
  virtual void setContentSize(Size s) { size_ = s; }
  bool ignoresAnchorPointForPosition() const { return ignoreAnchor_; }
  void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  // Uniform scale; reads the horizontal factor.
  double scale() const { return scaleX_; }
  void setScale(double s) { scaleX_ = scaleY_ = s; }
  void setScale(double sx, double sy) { scaleX_ = sx; scaleY_ = sy; }
  void setScaleX(double s) { scaleX_ = s; }
  void setScaleY(double s) { scaleY_ = s; }
  double rotation() const { return rotation_; }
  void setRotation(double degrees) { rotation_ = degrees; }

  // Appearance. Opacity is 0..255 and cascades: a node is drawn with the product
  // of its own and all its ancestors' opacities.
  std::uint8_t opacity() const { return opacity_; }
  virtual void setOpacity(std::uint8_t o) { opacity_ = o; }
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  bool isVisible() const { return visible_; }
  virtual void setVisible(bool v) { visible_ = v; }
  // Visible, and so is every ancestor.
  bool isVisibleInTree() const;
  int localZOrder() const { return localZ_; }
  void setLocalZOrder(int z);
  double globalZOrder() const { return globalZ_; }
  void setGlobalZOrder(double z);
  // Changes whenever a node anywhere is added, removed or given another z
  // order: caches of drawing order compare it.
  static std::uint64_t treeVersion() { return treeVersion_; }

  // Tree. Children are kept sorted by local z order, then order of addition.
  void addChild(Ptr<Node> child);
  void addChild(Ptr<Node> child, int localZ);
  void addChild(Ptr<Node> child, int localZ, std::string name);
  Node* parent() const { return parent_; }
  const std::vector<Ptr<Node>>& children() const {
    compact();
    return children_;
  }
  // Direct child with this name, or null.
  Node* getChildByName(std::string_view name) const;
  // The node at path "a/b/c" below this one, each name a direct child of the
  // one before (this node for an empty path). Null when a link is missing;
  // missing, if given, is then set to that link, a view into path.
  Node* childAtPath(std::string_view path, std::string_view* missing = nullptr) const;
  Node* getChildByTag(int tag) const;
  // First node of this name below this node, depth first; null when absent.
  Node* findDescendant(std::string_view name) const;
  // With cleanup, the removed node's actions, updates and bound listeners stop.
  void removeFromParent(bool cleanup = true);
  void removeChild(Node* child, bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  bool isRunning() const { return running_; }
  // The scene this node is attached to, or null.
  Scene* scene() const;

  // Lifecycle, called by the director down the tree; overrides must call the base.
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  // Stops actions and updates and removes bound listeners, for the whole subtree.
  virtual void cleanup();

  // Spaces.
  Affine nodeToParentTransform() const;
  Affine nodeToWorldTransform() const;
  Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
  Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
  Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
  // The content rectangle transformed into the parent's space (axis-aligned).
  Rect boundingBox() const;

  // Actions. An action runs from the next frame while the node is running and
  // stops with the node's cleanup.
  Action* runAction(Ptr<Action> action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  std::size_t numberOfRunningActions() const;

  // Per-frame update, called with the frame step while the node is running.
  void scheduleUpdate() { updateScheduled_ = true; }
  void unscheduleUpdate() { updateScheduled_ = false; }
  virtual void update(double dt);

  // Drawing: world is this node's node-to-world transform, opacity the cascaded
  // opacity in 0..1. The base node draws nothing.
  virtual void draw(Renderer& renderer, const Affine& world, double opacity);

  // Advances this subtree by one frame step: updates, then actions, in tree order.
  // Children added during the walk start on the next frame.
  virtual void stepFrame(double dt);

 private:
  class ChildWalk;

  // Calls fn for each child as the children were when the walk began, although
  // fn may add, remove or reorder them meanwhile.
  template <class Fn>
  void forEachChild(Fn fn) const;
  // Before children_ shifts: the walks going on keep a copy to go on with.
  void beforeReshape() const;
  // Removals leave holes, so that removing is constant time wherever the child
  // stands; they are closed before the list is read or grows.
  void compact() const;
  void vacate(std::size_t slot);
  void renumberFrom(std::size_t first) const;
  void insertChild(Ptr<Node> child);
  void detachChild(Node& child, bool cleanup);
  void stepActions(double dt);

  std::string name_;
  int tag_ = -1;
  Vec2 position_;
  Vec2 anchor_;
  Size size_;
  double scaleX_ = 1, scaleY_ = 1;
  double rotation_ = 0;
  std::uint8_t opacity_ = 255;
  Color color_;
  bool visible_ = true;
  bool ignoreAnchor_ = false;
  bool running_ = false;
  bool updateScheduled_ = false;
  int localZ_ = 0;
  double globalZ_ = 0;
  Node* parent_ = nullptr;
  std::size_t slot_ = 0;  // index in parent_->children_
  mutable std::vector<Ptr<Node>> children_;
  mutable std::size_t holes_ = 0;
  mutable ChildWalk* walks_ = nullptr;  // the innermost walk going on
  std::vector<Ptr<Action>> actions_;
  // While actions are stepped, a stopped action leaves a hole instead of
  // shifting the list; the holes are closed afterwards.
  int steppingActions_ = 0;
  std::size_t actionHoles_ = 0;

  static std::uint64_t treeVersion_;
};

// Cast helper for looked-up nodes: null when absent or of another kind.
template <class T>
T* nodeAs(Node* node) {
  return dynamic_cast<T*>(node);
}

}  // namespace engine
