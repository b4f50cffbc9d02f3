/*
 * Feeds touches straight into the event dispatcher and compares the order in which listeners hear
 * them. Listeners append their name and the phase to one shared log, and what onTouchBegan returns
 * decides whether a listener gets the later phases of that touch. Those bound to nodes are asked
 * from front to back of the drawing order, between the fixed priorities below zero and those
 * above. A touch is known by its id from began until ended or cancelled, so a test can leave one
 * open while it changes listeners or nodes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "director_fixture.hpp"
#include "engine/event/event_dispatcher.hpp"

using namespace engine;

namespace {

class Touches : public DirectorTest {
 protected:
  EventDispatcher& events() { return director().eventDispatcher(); }

  // A listener that logs "name:phase" and claims when claim is set.
  Ptr<TouchListener> listener(const std::string& name, bool claim, bool swallow = false) {
    auto l = TouchListener::create();
    l->swallowTouches = swallow;
    // name and claim are captured by copy because the listener outlives this call; the log belongs
    // to the fixture.
    l->onTouchBegan = [this, name, claim](const Touch&) {
      log.push_back(name + ":began");
      return claim;
    };
    l->onTouchMoved = [this, name](const Touch&) { log.push_back(name + ":moved"); };
    l->onTouchEnded = [this, name](const Touch&) { log.push_back(name + ":ended"); };
    l->onTouchCancelled = [this, name](const Touch&) { log.push_back(name + ":cancelled"); };
    return l;
  }
  void bind(const std::string& name, Node& node, bool claim, bool swallow = false) {
    events().addEventListenerWithSceneGraphPriority(listener(name, claim, swallow), &node);
  }
  // A whole touch from began to ended, after which the id is free for another tap.
  void tap(int id = 1) {
    events().touchBegan(id, {10, 10});
    events().touchMoved(id, {12, 10});
    events().touchEnded(id, {12, 10});
  }

  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(Touches, ASwallowedClaimHidesTheTouchFromThoseBehind) {
  auto back = addNode();
  auto front = addNode();
  bind("back", *back, true);
  bind("front", *front, true, /*swallow=*/true);
  tap();
  EXPECT_EQ(log, (Log{"front:began", "front:moved", "front:ended"}));
}

TEST_F(Touches, AClaimThatDoesNotSwallowSharesTheTouch) {
  auto back = addNode();
  auto front = addNode();
  bind("back", *back, true);
  bind("front", *front, true);
  // A phase reaches both claimants, front one first, before the next phase starts.
  tap();
  EXPECT_EQ(log, (Log{"front:began", "back:began", "front:moved", "back:moved", "front:ended", "back:ended"}));
}

TEST_F(Touches, OnlyAClaimedTouchGoesOnToMovedEndedAndCancelled) {
  auto node = addNode();
  auto l = listener("l", false);
  int claims = 0;
  // Replaces the handler from listener(); the other phases still log under "l". Only touch 2 is
  // claimed, so touch 1 must leave nothing after its began.
  l->onTouchBegan = [&](const Touch& t) {
    log.push_back("began " + std::to_string(t.id));
    return t.id == 2 && ++claims;
  };
  events().addEventListenerWithSceneGraphPriority(l, node.get());
  tap(1);
  events().touchBegan(2, {0, 0});
  events().touchMoved(1, {1, 1});  // touch 1 has ended: unknown now
  events().touchMoved(2, {1, 1});
  events().touchCancelled(2, {1, 1});
  events().touchEnded(2, {1, 1});  // already over
  EXPECT_EQ(log, (Log{"began 1", "began 2", "l:moved", "l:cancelled"}));
}

TEST_F(Touches, SceneGraphListenersHearFrontToBackInDrawingOrder) {
  // Drawn back to front: behindA (local z -1 under a), a, inFrontOfAll (global z), b.
  auto a = addNode();
  auto b = addNode();
  auto behindA = Node::create();
  a->addChild(behindA, -1);
  auto overEverything = Node::create();
  // Global z outranks the tree: though a child of a, this node is drawn after b and its child.
  overEverything->setGlobalZOrder(5);
  a->addChild(overEverything);
  auto aboveB = Node::create();
  b->addChild(aboveB);
  for (auto& [name, node] : std::vector<std::pair<std::string, Node*>>{
           {"behindA", behindA.get()}, {"a", a.get()}, {"b", b.get()}, {"aboveB", aboveB.get()},
           {"overEverything", overEverything.get()}}) {
    // Nobody claims or swallows, so the touch passes through all five and the log shows the full
    // order.
    bind(name, *node, false);
  }
  events().touchBegan(1, {0, 0});
  EXPECT_EQ(log, (Log{"overEverything:began", "aboveB:began", "b:began", "a:began", "behindA:began"}));
}

TEST_F(Touches, FixedPrioritiesBelowZeroComeFirstAboveZeroLast) {
  auto node = addNode();
  bind("graph", *node, false);
  // Registered out of order, so that the log can only be sorted by the priorities themselves. The
  // node's listener counts as zero.
  events().addEventListenerWithFixedPriority(listener("plus2", false), 2);
  events().addEventListenerWithFixedPriority(listener("minus1", false), -1);
  events().addEventListenerWithFixedPriority(listener("plus1", false), 1);
  events().addEventListenerWithFixedPriority(listener("minus5", false), -5);
  events().touchBegan(1, {0, 0});
  EXPECT_EQ(log, (Log{"minus5:began", "minus1:began", "graph:began", "plus1:began", "plus2:began"}));
}

TEST_F(Touches, AListenerBoundToANodeLeavesWithIt) {
  auto kept = addNode();
  auto removed = addNode();
  auto child = Node::create();
  removed->addChild(child);
  bind("kept", *kept, false);
  bind("removed", *removed, false);
  bind("child", *child, false);
  // With cleanup the listeners of the whole subtree go, the child's included, which leaves one of
  // three.
  removed->removeFromParent(/*cleanup=*/true);
  EXPECT_EQ(events().listenerCount(), 1u);
  tap();
  EXPECT_EQ(log, (Log{"kept:began"}));
}

TEST_F(Touches, AnOffStageNodeIsSilentUntilItReturns) {
  auto node = addNode();
  bind("node", *node, false);
  // Without cleanup the listener stays registered and is merely passed over while its node is off
  // the stage. That is why no second bind is needed after addChild.
  node->removeFromParent(/*cleanup=*/false);
  tap();
  EXPECT_TRUE(log.empty());
  scene->addChild(node);
  tap();
  EXPECT_EQ(log, (Log{"node:began"}));
}

TEST_F(Touches, ADestroyedNodeTakesItsListenerAlong) {
  {
    // The test's own reference, which ends with the block. By then the node has left the scene, so
    // it is destroyed in the middle of a touch that its listener had claimed.
    auto node = addNode();
    bind("gone", *node, true);
    events().touchBegan(1, {0, 0});
    node->removeFromParent(/*cleanup=*/false);
  }
  // Touch 1 was claimed, but the claimant is gone, so its end must reach nobody.
  events().touchEnded(1, {0, 0});
  events().touchBegan(2, {0, 0});
  EXPECT_EQ(log, (Log{"gone:began"}));
  EXPECT_EQ(events().listenerCount(), 0u);
}

TEST_F(Touches, RemoveAllSilencesEveryone) {
  auto node = addNode();
  bind("graph", *node, true);
  events().addEventListenerWithFixedPriority(listener("fixed", true), 1);
  events().touchBegan(1, {0, 0});
  events().removeAllEventListeners();
  // Touch 1 is still open and claimed by both, and even so neither may hear it end.
  events().touchEnded(1, {0, 0});
  tap(2);
  EXPECT_EQ(log, (Log{"graph:began", "fixed:began"}));
  EXPECT_EQ(events().listenerCount(), 0u);
}

TEST_F(Touches, AListenerRemovedDuringATouchHearsNoMore) {
  auto node = addNode();
  auto l = listener("l", true);
  events().addEventListenerWithSceneGraphPriority(l, node.get());
  events().touchBegan(1, {0, 0});
  // The test still holds the listener, so the silence comes from its removal and not from its
  // destruction.
  events().removeEventListener(l.get());
  events().touchMoved(1, {1, 1});
  events().touchEnded(1, {1, 1});
  EXPECT_EQ(log, (Log{"l:began"}));
}

TEST_F(Touches, AListenerAddedWhileATouchBeginsWaitsForTheNextTouch) {
  auto node = addNode();
  auto first = listener("first", false);
  first->onTouchBegan = [&](const Touch&) {
    log.push_back("first:began");
    // Adds a listener while the dispatcher is going through them. It would claim the touch, but
    // must not be asked about one that was already beginning.
    bind("added", *node, true);
    return false;
  };
  events().addEventListenerWithSceneGraphPriority(first, node.get());
  events().touchBegan(1, {0, 0});
  EXPECT_EQ(log, (Log{"first:began"}));
}

TEST_F(Touches, TheOrderFollowsEveryChangeOfTreeOrZBetweenTouches) {
  auto a = addNode();
  auto b = addNode();
  Ptr<Node> c;
  // Both claim and swallow, so a touch is heard by the frontmost listener alone and the first log
  // entry names it.
  bind("a", *a, true, true);
  bind("b", *b, true, true);
  // The steps build on one another: once b's global z is 0 again, a is in front because its local
  // z of 1 from the second step still holds.
  const struct {
    const char* change;
    std::function<void()> apply;
    const char* first;
  } steps[] = {
      {"none: the last added is in front", [] {}, "b"},
      {"a's local z above b's", [&] { a->setLocalZOrder(1); }, "a"},
      {"b's global z above everything", [&] { b->setGlobalZOrder(2); }, "b"},
      {"b's global z back again", [&] { b->setGlobalZOrder(0); }, "a"},
      {"a new node in front", [&] {
         // c is declared outside the table so that the next step can remove the same node.
         c = Node::create();
         a->addChild(c);
         bind("c", *c, true, true);
       }, "c"},
      {"the new node removed", [&] { c->removeFromParent(); }, "a"},
      {"a moved under b", [&] {
         const Ptr<Node> keep = a;
         a->removeFromParent();
         // Local z -1 puts a behind its new parent, so b hears the touch first.
         b->addChild(a, -1);
       }, "b"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.change);
    step.apply();
    // Clears what the step before left behind, its ended phase included, so that front() belongs
    // to this touch.
    log.clear();
    events().touchBegan(1, {0, 0});
    events().touchEnded(1, {0, 0});
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), std::string(step.first) + ":began");
  }
}
