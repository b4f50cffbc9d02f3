// The child list under changes: removal in any order, and call-backs that add,
// remove and reorder children or stop actions while a frame walks them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "director_fixture.hpp"
#include "engine/action/actions.hpp"

using namespace engine;

namespace {

using Names = std::vector<std::string>;

Names namesOf(const Node& parent) {
  Names names;
  for (const auto& c : parent.children()) names.push_back(c->name());
  return names;
}

// Counts its frames and runs its hook (once) on the first frame.
class Probe : public Node {
 public:
  explicit Probe(std::string name) {
    setName(std::move(name));
    scheduleUpdate();
  }
  void update(double) override {
    ++frames;
    // The hook is moved out before it runs, so it runs once, and its captures live in the
    // temporary until the call ends even if the hook lets go of this node.
    if (hook) std::exchange(hook, nullptr)();
  }
  int frames = 0;
  std::function<void()> hook;
};

Ptr<Probe> probe(Node& parent, const std::string& name, int z = 0) {
  auto p = make<Probe>(name);
  parent.addChild(p, z);
  return p;
}

TEST(ChildList, RemovalInAnyOrderKeepsTheRestInZThenAdditionOrder) {
  const struct {
    const char* name;
    Names removed;
    Names left;
  } cases[] = {
      {"first to last", {"a", "b", "c", "d", "e"}, {}},
      {"last to first", {"e", "d", "c", "b", "a"}, {}},
      {"middle out", {"c", "b", "d"}, {"a", "e"}},
      {"every other", {"a", "c", "e"}, {"b", "d"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto parent = Node::create();
    for (const char* name : {"e", "c", "a"}) parent->addChild(Node::create(), 1, name);
    for (const char* name : {"b", "d"}) parent->addChild(Node::create(), 2, name);
    // With e, c and a at z 1 and b and d at z 2, moving e to 3 leaves c, a, b, d, e: equal z keeps
    // the order of addition.
    parent->getChildByName("e")->setLocalZOrder(3);
    ASSERT_EQ(namesOf(*parent), (Names{"c", "a", "b", "d", "e"}));
    // c is already first, so its lower z changes no position.
    parent->getChildByName("c")->setLocalZOrder(0);
    ASSERT_EQ(namesOf(*parent), (Names{"c", "a", "b", "d", "e"}));

    for (const std::string& name : c.removed) {
      Node* child = parent->getChildByName(name);
      ASSERT_NE(child, nullptr) << name;
      child->removeFromParent();
      EXPECT_EQ(parent->getChildByName(name), nullptr) << name;
    }
    EXPECT_EQ(namesOf(*parent), c.left);
    // The list takes new children in their z order after the removals.
    parent->addChild(Node::create(), 2, "new");
    parent->addChild(Node::create(), -1, "back");
    Names expected = c.left;
    expected.insert(expected.begin(), "back");
    // "new" has z 2, so it follows b and d and comes before e at 3, or goes last if e is gone. The
    // search must follow the insertion at the front, which would invalidate the iterator. The
    // middle out case thus ends as back, a, new, e.
    const auto beforeE = std::find(expected.begin(), expected.end(), "e");
    expected.insert(beforeE, "new");
    EXPECT_EQ(namesOf(*parent), expected);
    parent->removeAllChildren();
    EXPECT_TRUE(parent->children().empty());
  }
}

class FrameWalk : public DirectorTest {};

TEST_F(FrameWalk, ChangesMadeDuringAFrameTakeEffectAsTheFrameBegan) {
  auto parent = addNode();
  auto a = probe(*parent, "a");
  auto b = probe(*parent, "b");
  auto c = probe(*parent, "c");
  auto d = probe(*parent, "d");
  Ptr<Probe> added;
  // a removes the sibling after it, puts itself last, and adds a child that
  // waits for the next frame; c destroys itself.
  a->hook = [&] {
    b->removeFromParent();
    a->setLocalZOrder(5);
    added = probe(*parent, "added", -1);
  };
  // Weak, so that it does not keep c alive and can tell whether the node was destroyed.
  Weak<Node> gone(c.get());
  c->hook = [&] {
    // Takes the test's reference out of c, so that once the node has left its parent, the end of
    // this hook drops the last one the test holds.
    Ptr<Probe> keep = std::move(c);
    keep->removeFromParent();
  };
  runFrames(1);
  EXPECT_EQ(a->frames, 1) << "a reordered itself and was stepped once";
  EXPECT_EQ(b->frames, 0) << "b was removed before its turn";
  EXPECT_FALSE(gone);
  EXPECT_EQ(d->frames, 1);
  EXPECT_EQ(added->frames, 0) << "a child added during the walk starts next frame";
  // In z order: added at -1, d at 0, a at 5.
  EXPECT_EQ(namesOf(*parent), (Names{"added", "d", "a"}));

  runFrames(1);
  EXPECT_EQ(a->frames, 2);
  EXPECT_EQ(d->frames, 2);
  EXPECT_EQ(added->frames, 1);
}

TEST_F(FrameWalk, AnActionStoppedByAnEarlierOneInTheSameFrameDoesNotStep) {
  auto node = addNode();
  // Captured by reference, because the fade is started only after the sequence that will stop it.
  Action* fade = nullptr;
  // The sequence is started first and so steps before the fade. The move covers 1 of its 30 units
  // per frame, so a frame lasts 1/30 second and the 0.05 delay ends in the second frame, after the
  // fade has stepped once.
  node->runAction(sequence({delay(0.05), call([&] {
                              node->stopAction(fade);
                              EXPECT_EQ(node->numberOfRunningActions(), 2u) << "itself and the move";
                            })}));
  fade = node->runAction(fadeTo(1, 0));
  auto* move = node->runAction(moveBy(1, {30, 0}));
  move->setTag(7);
  runFrames(1);
  const int faded = node->opacity();
  EXPECT_LT(faded, 255);
  runFrames(1);
  EXPECT_EQ(node->opacity(), faded) << "stopped before its turn in the second frame";
  EXPECT_DOUBLE_EQ(node->position().x, 2) << "the move after it went on";
  // Only the move is left: the fade was stopped and the sequence has ended.
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
  EXPECT_EQ(node->getActionByTag(7), move);
  runFrames(1);
  EXPECT_DOUBLE_EQ(node->position().x, 3);
}

}  // namespace
