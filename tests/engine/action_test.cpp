/*
 * Checks on which frame actions fire and where they leave their nodes. Tests start actions on the
 * fixture's scene or its nodes, step frames of 1/30 s, then compare logged call-backs, positions
 * and running counts. After n frames an action started before the first has run n/30 s, so a 0.5 s
 * delay ends on frame 15. Later tests stop actions or remove nodes, some from inside a running
 * call-back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "director_fixture.hpp"
#include "engine/action/actions.hpp"

using namespace engine;

namespace {

// Records "name@frame" for each call-back.
struct Log {
  std::vector<std::string> entries;
  ActionPtr mark(std::string name) {
    // The frame is read when the call-back fires, not when it is made. The action keeps a pointer
    // to this Log, which must therefore outlive the frames that run it.
    return call([this, name] { entries.push_back(name + "@" + std::to_string(Director::instance().frames())); });
  }
};

using Actions = DirectorTest;

// The expected frame is the seconds times 30, rounded up, and at least 1: 0.45 s is 13.5 frames
// and fires on 14, while 0 s still waits for the first frame.
struct WaitCase {
  double seconds;
  int frame;
};

class WaitTiming : public DirectorTest, public ::testing::WithParamInterface<WaitCase> {};

}  // namespace

TEST_P(WaitTiming, FiresOnTheFrameThatReachesIt) {
  int firedAt = -1;
  scene->runAction(sequence({delay(GetParam().seconds), call([&] { firedAt = frame(); })}));
  // Five frames more than needed, so a late call-back reports its wrong frame instead of leaving
  // -1.
  runFrames(GetParam().frame + 5);
  EXPECT_EQ(firedAt, GetParam().frame);
}

INSTANTIATE_TEST_SUITE_P(Seconds, WaitTiming,
                         ::testing::Values(WaitCase{0.5, 15}, WaitCase{0.1, 3}, WaitCase{1.0, 30},
                                           WaitCase{2.0, 60}, WaitCase{0.45, 14}, WaitCase{0, 1}));

TEST_F(Actions, SequenceRunsInOrderAndInstantsShareTheirFrame) {
  Log log;
  scene->runAction(sequence({log.mark("a"), delay(0.5), log.mark("b"), log.mark("c"), delay(0.2), log.mark("d")}));
  runFrames(30);
  // The 0.2 s delay adds 6 frames to the 15 already run, giving 21.
  EXPECT_EQ(log.entries, (std::vector<std::string>{"a@1", "b@15", "c@15", "d@21"}));
}

TEST_F(Actions, SpawnLastsAsLongAsItsLongestStep) {
  Log log;
  auto node = addNode();
  node->runAction(sequence({spawn({moveBy(0.2, {10, 0}), delay(0.5), log.mark("inside")}), log.mark("after")}));
  runFrames(20);
  // The move is over after 6 frames, but the 0.5 s delay holds the spawn open until frame 15.
  EXPECT_EQ(log.entries, (std::vector<std::string>{"inside@1", "after@15"}));
  EXPECT_EQ(node->position(), (Vec2{10, 0}));
}

TEST_F(Actions, AnActionRunDuringAFrameFirstStepsOnTheNext) {
  Log log;
  auto early = addNode();
  auto late = addNode();  // stepped after early in the same frame
  early->runAction(sequence({delay(0.1), call([&] {
                               early->runAction(log.mark("same node"));
                               late->runAction(log.mark("later node"));
                             })}));
  runFrames(5);
  // The call-back runs on frame 3. The later node has not been stepped by then, yet its new action
  // must wait for frame 4 as well.
  EXPECT_EQ(log.entries, (std::vector<std::string>{"same node@4", "later node@4"}));
}

TEST_F(Actions, RunBeforeTheFirstFrameStepsOnTheFirst) {
  Log log;
  scene->runAction(log.mark("now"));
  EXPECT_TRUE(log.entries.empty());
  runFrames(1);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"now@1"}));
}

class EaseEnds : public DirectorTest, public ::testing::WithParamInterface<Ease> {};

TEST_P(EaseEnds, ExactlyAtTheTargets) {
  const Ease curve = GetParam();
  EXPECT_EQ(applyEase(curve, 0), 0);
  EXPECT_EQ(applyEase(curve, 1), 1);

  auto node = addNode();
  // Start values with no exact binary form: adding a rounded difference to them could miss the
  // target by a last digit, and the comparisons below are exact.
  node->setPosition(10.1, 0.3);
  node->setScale(0.7);
  node->setOpacity(13);
  const Vec2 target{123.4, -56.7};
  node->runAction(ease(curve, moveTo(0.7, target)));
  node->runAction(ease(curve, scaleTo(0.7, 1.3, 0.1)));
  node->runAction(ease(curve, fadeTo(0.7, 201)));
  // Two steps of one eased sequence: a curve that swings across the seam must not lose either.
  auto other = addNode();
  other->setPosition(0.1, 0.2);
  other->runAction(ease(curve, sequence({moveBy(0.35, {0.2, 0}), moveBy(0.35, {0, 0.1})})));

  // 0.7 s is 21 frames, so all three actions must still be running after 20.
  runFrames(20);
  EXPECT_EQ(node->numberOfRunningActions(), 3u);
  runFrames(1);  // 21 frames: 0.7 s
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  EXPECT_EQ(node->position(), target);
  EXPECT_EQ(node->scaleX(), 1.3);
  EXPECT_EQ(node->scaleY(), 0.1);
  EXPECT_EQ(node->opacity(), 201);
  // The two moves add up to 0.1 + 0.2 in x and 0.2 + 0.1 in y, sums that may round, hence the
  // tolerance.
  EXPECT_NEAR(other->position().x, 0.3, 1e-12);
  EXPECT_NEAR(other->position().y, 0.3, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    AllCurves, EaseEnds,
    ::testing::Values(Ease::Linear, Ease::SineIn, Ease::SineOut, Ease::SineInOut, Ease::QuadIn, Ease::QuadOut,
                      Ease::QuadInOut, Ease::CubicIn, Ease::CubicOut, Ease::CubicInOut, Ease::ExponentialIn,
                      Ease::ExponentialOut, Ease::ExponentialInOut, Ease::BackIn, Ease::BackOut, Ease::BackInOut,
                      Ease::BounceIn, Ease::BounceOut, Ease::BounceInOut, Ease::ElasticIn, Ease::ElasticOut,
                      Ease::ElasticInOut));

TEST_F(Actions, MovesByCombine) {
  auto node = addNode();
  node->setPosition(5, 5);
  node->runAction(spawn({moveBy(1, {100, 0}), moveBy(0.5, {0, 50})}));
  node->runAction(moveBy(0.5, {-5, -5}));
  runFrames(30);
  // All moves add to the start: x is 5 + 100 - 5 and y is 5 + 50 - 5, although the moves overlap
  // in time.
  EXPECT_NEAR(node->position().x, 100, 1e-9);
  EXPECT_NEAR(node->position().y, 50, 1e-9);
}

TEST_F(Actions, RepeatRunsItsRoundsBackToBack) {
  Log log;
  auto node = addNode();
  node->runAction(repeat(sequence({moveBy(0.2, {10, 0}), log.mark("round")}), 3));
  // Three rounds of 6 frames end on frame 18, so the repeat is still running at 17.
  runFrames(17);
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
  runFrames(1);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"round@6", "round@12", "round@18"}));
  EXPECT_NEAR(node->position().x, 30, 1e-9);
}

TEST_F(Actions, RepeatOfInstantsFiresEachRoundAtOnce) {
  Log log;
  scene->runAction(repeat(log.mark("x"), 3));
  // The second frame shows that no further round follows the three on frame 1.
  runFrames(2);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"x@1", "x@1", "x@1"}));
}

TEST_F(Actions, RepeatForeverKeepsItsExactPeriod) {
  // 0.45 s is 13.5 frames: round k must end on frame ceil(13.5 k), never drifting.
  std::vector<int> frames;
  scene->runAction(repeatForever(sequence({delay(0.45), call([&] { frames.push_back(frame()); })})));
  // Round 100 ends on frame 1350 and round 101 not before 1364, so exactly 100 are logged.
  // Restarting each round on a whole frame would put round 2 on 28 instead of 27.
  runFrames(1351);
  // An assertion that ends the test, because the loop below indexes 100 entries.
  ASSERT_EQ(frames.size(), 100u);
  for (int k = 1; k <= 100; ++k) EXPECT_EQ(frames[k - 1], int(std::ceil(13.5 * k))) << "round " << k;
}

TEST_F(Actions, RepeatForeverNeverFinishes) {
  auto node = addNode();
  node->runAction(repeatForever(sequence({moveBy(0.5, {1, 0}), moveBy(0.5, {-1, 0})})));
  // 100 s make 100 whole rounds, each returning to the start; 15 frames more end the outward half
  // of the next, at x = 1.
  runFrames(3000);
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
  EXPECT_NEAR(node->position().x, 0, 1e-9);
  runFrames(15);
  EXPECT_NEAR(node->position().x, 1, 1e-9);
}

TEST_F(Actions, StopOneByPointerOrTagStopAll) {
  Log log;
  auto node = addNode();
  Action* first = node->runAction(sequence({delay(0.1), log.mark("first")}));
  Action* tagged = node->runAction(sequence({delay(0.1), log.mark("tagged")}));
  tagged->setTag(7);
  node->runAction(sequence({delay(0.1), log.mark("kept")}));
  // The three sequences are alike and due on frame 3, so only the one that was not stopped may
  // log.
  node->stopAction(first);
  node->stopActionByTag(7);
  runFrames(5);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"kept@3"}));

  node->runAction(sequence({delay(0.1), log.mark("late")}));
  node->runAction(repeatForever(moveBy(1, {1, 0})));
  node->stopAllActions();
  runFrames(5);
  // Still the single entry from the first half: "late" was stopped before it could log.
  EXPECT_EQ(log.entries.size(), 1u);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(Actions, RemovalWithCleanupStopsActionsWithoutItPausesThem) {
  Log log;
  auto cleaned = addNode();
  auto paused = addNode();
  cleaned->runAction(sequence({delay(0.2), log.mark("cleaned")}));
  paused->runAction(sequence({delay(0.2), log.mark("paused")}));
  runFrames(3);
  cleaned->removeFromParent(true);
  paused->removeFromParent(false);
  runFrames(10);
  EXPECT_TRUE(log.entries.empty());
  EXPECT_EQ(cleaned->numberOfRunningActions(), 0u);
  scene->addChild(cleaned);
  scene->addChild(paused);
  runFrames(3);
  // The paused delay keeps its 3 frames of progress, skips the 10 off the scene and needs 3 more
  // after returning: 3 + 10 + 3 = 16. The cleaned node comes back without its action.
  EXPECT_EQ(log.entries, (std::vector<std::string>{"paused@16"}));
}

TEST_F(Actions, ACallBackThatStopsItsOwnNodeMidSequenceIsSafe) {
  Log log;
  auto node = addNode();
  node->runAction(repeatForever(moveBy(1, {1, 0})));
  // Stopping on frame 3 must also end the sequence that is making the call, so its next step never
  // logs, nor does the other one due on frame 6.
  node->runAction(sequence({delay(0.1), call([&] { node->stopAllActions(); }), log.mark("after stop")}));
  node->runAction(sequence({delay(0.2), log.mark("other")}));
  runFrames(10);
  EXPECT_TRUE(log.entries.empty());
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(Actions, ACallBackThatRemovesItsOwnNodeMidSequenceIsSafe) {
  Log log;
  Weak<Node> watch;
  {
    auto node = addNode();
    watch = node;
    auto child = Node::create();
    node->addChild(child);
    child->runAction(sequence({delay(0.5), log.mark("child")}));
    // The call-back takes the node as an argument: capturing the reference by value would keep the
    // node alive, and capturing the local variable would outlast its scope.
    node->runAction(sequence({delay(0.1), callN([](Node* n) { n->removeFromParent(); }), log.mark("after remove")}));
    node->runAction(sequence({delay(0.1), log.mark("same frame")}));
  }
  // Both 0.1 s sequences are due on frame 3, where the first removes the node. The second and the
  // child's, due on frame 15, must stay silent.
  runFrames(3);
  EXPECT_FALSE(watch);  // the scene held the only reference
  runFrames(20);
  EXPECT_TRUE(log.entries.empty());
  EXPECT_TRUE(scene->children().empty());
}
