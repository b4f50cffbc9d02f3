/*
 * Runs timelines against a small node tree and checks the values they put on its nodes at given
 * frames. Usually a test writes the timeline as JSON text, attaches it through run(), starts it
 * with play or a goto call and then steps the director with runFrames. Timeline frames count at 60
 * a second while a step lasts 1/30 s unless a test sets another interval, so one step advances a
 * timeline by 2 frames. play and the goto calls write the values of their frame at once, which is
 * why many checks stand before the next step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/action/actions.hpp"
#include "engine/base/log.hpp"
#include "engine/base/trace.hpp"
#include "engine/nodes/sprite.hpp"
#include "scene_file_fixture.hpp"

using namespace engine;

namespace {

// A rig (rootNode with body, arm and a face sprite) in a running scene, and
// timelines written for it.
class TimelineTest : public SceneFileTest {
 protected:
  void SetUp() override {
    // The base goes first: the files written below and the scene that takes the rig depend on it.
    SceneFileTest::SetUp();
    writePng("face0.png", 4, 4);
    writePng("face1.png", 8, 8);
    writeText("rig.csb", sceneDocument(R"({"name": "rootNode", "children": [
        {"name": "body", "children": [{"name": "arm"}]},
        {"type": "sprite", "name": "face", "image": "face0.png"}]})"));
    rig_ = SceneLoader::loadNode("rig.csb");
    ASSERT_TRUE(rig_);
    scene->addChild(rig_);
    body_ = rig_->findDescendant("body");
    arm_ = rig_->findDescendant("arm");
  }

  // Loads the timeline text written as file and runs it on the rig.
  Ptr<Timeline> run(const std::string& timeline, const std::string& file = "anim.csb") {
    // The empty first argument leaves out the node tree, so the file holds a timeline and nothing
    // to build nodes from.
    writeText(file, sceneDocument({}, timeline));
    Ptr<Timeline> t = SceneLoader::loadTimeline(file);
    // A timeline that failed to load is not run but handed back as null, for the test to catch
    // with ASSERT_TRUE.
    if (t) rig_->runAction(t);
    return t;
  }

  // Keeps the rig alive for the test. body_ and arm_ are plain pointers into its tree and are good
  // only while those nodes stay in it.
  Ptr<Node> rig_;
  Node* body_ = nullptr;
  Node* arm_ = nullptr;
};

// body moves 2 points a frame over "move" (0..60).
const std::string kMove = R"({"animations": [{"name": "move", "from": 0, "to": 60}],
  "tracks": [{"node": "body", "property": "position",
              "keys": [{"frame": 0, "value": [0, 0]}, {"frame": 60, "value": [120, 0]}]}]})";

TEST_F(TimelineTest, PlayedOnceStopsOnTheLastFrame) {
  auto t = run(kMove);
  ASSERT_TRUE(t);
  t->play("move", false);
  EXPECT_TRUE(t->isPlaying());
  EXPECT_EQ(t->currentFrame(), 0);
  EXPECT_EQ(body_->position(), (Vec2{0, 0}));

  // One step is 2 frames, and body moves 2 points a frame, hence x = 4.
  runFrames(1);
  EXPECT_EQ(t->currentFrame(), 2);
  EXPECT_DOUBLE_EQ(body_->position().x, 4);
  // 29 steps so far give frame 58, the last one before the end.
  runFrames(28);
  EXPECT_EQ(t->currentFrame(), 58);
  EXPECT_TRUE(t->isPlaying());
  // Step 30 lands exactly on frame 60, and the timeline stops within that same step, not one
  // later.
  runFrames(1);
  EXPECT_EQ(t->currentFrame(), 60);
  EXPECT_FALSE(t->isPlaying());
  EXPECT_DOUBLE_EQ(body_->position().x, 120);
  runFrames(10);
  EXPECT_EQ(t->currentFrame(), 60);
  EXPECT_DOUBLE_EQ(body_->position().x, 120);
  // The timeline stays on its node, ready for the next play.
  EXPECT_EQ(rig_->numberOfRunningActions(), 1u);
}

TEST_F(TimelineTest, LoopedComesRoundWithoutDrift) {
  auto t = run(kMove);
  t->play("move", true);
  runFrames(29);
  EXPECT_EQ(t->currentFrame(), 58);
  // In a loop the end frame and the start frame are the same moment: step 30 shows frame 0, where
  // a single play would show 60.
  runFrames(1);
  EXPECT_EQ(t->currentFrame(), 0);
  EXPECT_DOUBLE_EQ(body_->position().x, 0);
  runFrames(1);
  EXPECT_EQ(t->currentFrame(), 2);
  EXPECT_TRUE(t->isPlaying());
  // Brings the total to 30 + 1 + 29999 = 30030 steps, or 1001 full rounds of 30. An error added in
  // each round would show here as a wrong frame or position.
  runFrames(30 * 1000 - 1);
  EXPECT_EQ(t->currentFrame(), 0);
  EXPECT_DOUBLE_EQ(body_->position().x, 0);
}

TEST_F(TimelineTest, LoopCarriesTheFractionOfAFrameIntoTheNextRound) {
  Director::instance().setAnimationInterval(1.0 / 45);  // 4/3 frames a step
  auto t = run(R"({"animations": [{"name": "spin", "from": 0, "to": 10}],
    "tracks": [{"node": "arm", "property": "rotation",
                "keys": [{"frame": 0, "value": 0}, {"frame": 10, "value": 100}]}]})");
  t->play("spin", true);
  for (int n = 1; n <= 300; ++n) {
    runFrames(1);
    // Step 8 shows the point: 8 * 4/3 = 10.667 frames, so the loop must go on at 0.667 and not at
    // 0. The arm turns 10 degrees a frame, which makes that 6.67 degrees.
    const double expected = std::fmod(n * 4.0 / 3.0, 10.0);
    ASSERT_NEAR(arm_->rotation(), expected * 10, 1e-6) << "step " << n;
    ASSERT_EQ(t->currentFrame(), int(std::floor(expected + 1e-9))) << "step " << n;
  }
}

TEST_F(TimelineTest, PlayDuringAFrameAdvancesFromTheNextWhicheverNodeCallsIt) {
  for (const bool callerFirst : {true, false}) {
    auto t = run(kMove);
    auto caller = Node::create();
    // The local z puts the caller before the rig in one round and after it in the other, so the
    // result cannot hang on which of the two is updated first.
    scene->addChild(caller, callerFirst ? -1 : 1);
    caller->runAction(call([&] { t->play("move", false); }));
    // play is called in the middle of this step. If the timeline still advanced in it, the frame
    // would be 2 already whenever the rig's turn came after the caller's.
    runFrames(1);
    EXPECT_EQ(t->currentFrame(), 0) << "caller first: " << callerFirst;
    runFrames(1);
    EXPECT_EQ(t->currentFrame(), 2) << "caller first: " << callerFirst;
    caller->removeFromParent();
    // Takes this round's timeline off the rig, so that the next round's is the only one moving
    // body.
    rig_->stopAllActions();
  }
}

// "left" moves body, "right" turns arm; each range holds only its own keys.
const std::string kTwoRanges = R"({"duration": 100,
  "animations": [{"name": "left", "from": 0, "to": 30}, {"name": "right", "from": 40, "to": 70}],
  "tracks": [
    {"node": "body", "property": "position",
     "keys": [{"frame": 0, "value": [0, 0]}, {"frame": 30, "value": [120, 0]}]},
    {"node": "arm", "property": "rotation",
     "keys": [{"frame": 40, "value": 10}, {"frame": 70, "value": 70}]}]})";

TEST_F(TimelineTest, AnAnimationMovesOnlyTheTracksKeyedInItsRange) {
  auto t = run(kTwoRanges);
  EXPECT_TRUE(t->hasAnimation("right"));
  EXPECT_FALSE(t->hasAnimation("middle"));
  // A place the body track never gives, so any write by that track would be noticed.
  body_->setPosition(500, 500);
  t->play("right", false);
  EXPECT_EQ(t->currentFrame(), 40);
  EXPECT_DOUBLE_EQ(arm_->rotation(), 10);
  // 5 steps from frame 40 reach frame 50, a third of the way from 10 to 70 degrees: 10 + 60 / 3 =
  // 30.
  runFrames(5);
  EXPECT_DOUBLE_EQ(arm_->rotation(), 30);
  runFrames(10);
  EXPECT_EQ(t->currentFrame(), 70);
  EXPECT_FALSE(t->isPlaying());
  EXPECT_DOUBLE_EQ(arm_->rotation(), 70);
  EXPECT_EQ(body_->position(), (Vec2{500, 500}));
}

TEST_F(TimelineTest, GotoFrameSetsEveryTrackAtThatFrame) {
  auto t = run(kTwoRanges);
  // Unlike play, a goto call is not bound to an animation's range, so both tracks are set: body is
  // halfway to 120 at frame 15 of 30.
  t->gotoFrameAndPause(15);
  EXPECT_FALSE(t->isPlaying());
  EXPECT_EQ(t->currentFrame(), 15);
  EXPECT_DOUBLE_EQ(body_->position().x, 60);
  // Before its first key a track holds its first value.
  EXPECT_DOUBLE_EQ(arm_->rotation(), 10);

  // Paused, the timeline leaves the nodes to code.
  body_->setPosition(7, 7);
  runFrames(5);
  EXPECT_EQ(t->currentFrame(), 15);
  EXPECT_EQ(body_->position(), (Vec2{7, 7}));

  // Frame 60 is two thirds of the way through the arm's keys, 10 + 60 * 2/3 = 50, while body is
  // past its last key and keeps 120.
  t->gotoFrameAndPlay(60);
  EXPECT_DOUBLE_EQ(arm_->rotation(), 50);
  EXPECT_DOUBLE_EQ(body_->position().x, 120);
  // 40 more frames run past the end of "right" at 70 and stop at 100, the duration of the file.
  runFrames(20);
  EXPECT_EQ(t->currentFrame(), 100);
  EXPECT_FALSE(t->isPlaying());
  EXPECT_DOUBLE_EQ(arm_->rotation(), 70);

  // A frame beyond the duration is brought back to it, not refused.
  t->gotoFrameAndPause(500);
  EXPECT_EQ(t->currentFrame(), 100);
}

TEST_F(TimelineTest, PauseHoldsTheFrameAndResumeGoesOnFromIt) {
  auto t = run(kMove);
  t->play("move", false);
  runFrames(5);
  t->pause();
  EXPECT_FALSE(t->isPlaying());
  // A value that the track would overwrite at once if the paused timeline still wrote to its node.
  body_->setPosition(999, 0);
  runFrames(10);
  EXPECT_EQ(t->currentFrame(), 10);
  EXPECT_DOUBLE_EQ(body_->position().x, 999);

  t->resume();
  EXPECT_TRUE(t->isPlaying());
  // The ten paused steps are not made up for: the timeline goes from frame 10 to 12 and takes the
  // body back from code, at 12 * 2 = 24.
  runFrames(1);
  EXPECT_EQ(t->currentFrame(), 12);
  EXPECT_DOUBLE_EQ(body_->position().x, 24);

  runFrames(30);
  EXPECT_FALSE(t->isPlaying());
  // A timeline that ran to its end is not a paused one, so resume must leave it stopped.
  t->resume();
  EXPECT_FALSE(t->isPlaying());
}

TEST_F(TimelineTest, TimelinesOnOneNodeEachTouchOnlyTheirTracks) {
  const std::string girl = R"({
    "animations": [{"name": "breath", "from": 0, "to": 20}, {"name": "wave", "from": 30, "to": 40}],
    "tracks": [
      {"node": "body", "property": "scale",
       "keys": [{"frame": 0, "value": 1}, {"frame": 10, "value": 2}, {"frame": 20, "value": 1}]},
      {"node": "arm", "property": "rotation", "keys": [{"frame": 30, "value": 0}, {"frame": 40, "value": 90}]}]})";
  auto breath = run(girl, "girl.csb");
  // Loaded a second time from the same file, because one timeline plays one animation at a time.
  // The two objects must keep separate frames and playing states.
  auto wave = SceneLoader::loadTimeline("girl.csb");
  rig_->runAction(wave);
  auto fade = run(R"({"animations": [{"name": "out", "from": 0, "to": 10}],
    "tracks": [{"node": "face", "property": "opacity",
                "keys": [{"frame": 0, "value": 255}, {"frame": 10, "value": 0}]}]})", "fade.csb");
  EXPECT_EQ(wave->file(), "girl.csb");
  EXPECT_EQ(fade->file(), "fade.csb");

  breath->play("breath", true);
  wave->play("wave", false);
  fade->play("out", false);
  // 8 frames on: the scale is 1 + 0.8 = 1.8 on its way to 2, the arm has 90 * 0.8 = 72 degrees,
  // and the opacity is down to 255 * 0.2 = 51.
  runFrames(4);
  EXPECT_EQ(breath->currentFrame(), 8);
  EXPECT_EQ(wave->currentFrame(), 38);
  EXPECT_DOUBLE_EQ(body_->scaleX(), 1.8);
  EXPECT_DOUBLE_EQ(arm_->rotation(), 72);
  EXPECT_EQ(rig_->findDescendant("face")->opacity(), 51);

  // Frame 16 of the breath lies in its second half: 2 - 0.6 = 1.4. The other two ran out of frames
  // after step 5.
  runFrames(4);
  EXPECT_FALSE(wave->isPlaying());
  EXPECT_FALSE(fade->isPlaying());
  EXPECT_DOUBLE_EQ(arm_->rotation(), 90);
  EXPECT_DOUBLE_EQ(body_->scaleX(), 1.4);
  // The breath goes on after the others have ended, and the ended ones keep still.
  arm_->setRotation(5);
  // 14 steps make 28 frames, which is frame 8 of the second round of 20, so the scale is 1.8
  // again.
  runFrames(6);
  EXPECT_EQ(breath->currentFrame(), 8);
  EXPECT_DOUBLE_EQ(body_->scaleY(), 1.8);
  EXPECT_DOUBLE_EQ(arm_->rotation(), 5);
}

// One row of the table below. from and to are pasted into the JSON as they are, so a string value
// has to bring its own quotes. The ease is written on the first key and shapes the way from there
// to the second.
struct PropertyCase {
  const char* property;
  const char* node;
  const char* from;
  const char* to;
  const char* ease;
  // Checks the node at frame 30 (halfway) and at frame 60 (the last key).
  std::function<void(Node&)> halfway;
  std::function<void(Node&)> end;
};

// GoogleTest finds this through the type's namespace and uses it to describe a case; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const PropertyCase& c, std::ostream* os) { *os << c.property << " " << c.ease; }

class TimelineProperty : public TimelineTest, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(TimelineProperty, TakesItsValueBetweenKeys) {
  const PropertyCase& c = GetParam();
  std::ostringstream text;
  // No animation and no duration are given, so frame 60 must be reachable through the keys alone.
  text << R"({"tracks": [{"node": ")" << c.node << R"(", "property": ")" << c.property << R"(", "keys": [)"
       << R"({"frame": 0, "value": )" << c.from << R"(, "ease": ")" << c.ease << R"("}, )"
       << R"({"frame": 60, "value": )" << c.to << "}]}]}";
  auto t = run(text.str());
  ASSERT_TRUE(t);
  Node& node = *rig_->findDescendant(c.node);
  t->gotoFrameAndPause(30);
  c.halfway(node);
  t->gotoFrameAndPause(60);
  c.end(node);
}

// Halfway values follow from the ease at 0.5. cubicIn gives 0.5 cubed = 0.125, so a scale from 1
// to [3, 5] is 1.25 and 1.5, the single number counting for both axes. sineOut gives the sine of
// 45 degrees, the square root of 0.5. Opacity and colour are rounded, 127.5 to 128, and kept
// within range, so the backIn dip stays at 0. Visibility and images cannot be blended and hold the
// first value until the second key, even when the ease says linear.
const PropertyCase kProperties[] = {
    {"position", "body", "[0, 0]", "[100, 50]", "linear",
     [](Node& n) { EXPECT_EQ(n.position(), (Vec2{50, 25})); },
     [](Node& n) { EXPECT_EQ(n.position(), (Vec2{100, 50})); }},
    {"position", "body", "[0, 0]", "[100, 50]", "hold",
     [](Node& n) { EXPECT_EQ(n.position(), (Vec2{0, 0})); },
     [](Node& n) { EXPECT_EQ(n.position(), (Vec2{100, 50})); }},
    {"scale", "body", "1", "[3, 5]", "cubicIn",
     [](Node& n) { EXPECT_DOUBLE_EQ(n.scaleX(), 1.25); EXPECT_DOUBLE_EQ(n.scaleY(), 1.5); },
     [](Node& n) { EXPECT_DOUBLE_EQ(n.scaleX(), 3); EXPECT_DOUBLE_EQ(n.scaleY(), 5); }},
    {"rotation", "arm", "0", "90", "sineOut",
     [](Node& n) { EXPECT_NEAR(n.rotation(), 90 * std::sqrt(0.5), 1e-9); },
     [](Node& n) { EXPECT_DOUBLE_EQ(n.rotation(), 90); }},
    {"opacity", "body", "0", "255", "linear",
     [](Node& n) { EXPECT_EQ(n.opacity(), 128); },
     [](Node& n) { EXPECT_EQ(n.opacity(), 255); }},
    {"opacity", "body", "0", "255", "backIn",  // overshoots below 0 on the way
     [](Node& n) { EXPECT_EQ(n.opacity(), 0); },
     [](Node& n) { EXPECT_EQ(n.opacity(), 255); }},
    {"color", "face", "[0, 0, 0]", "[255, 100, 50]", "linear",
     [](Node& n) { EXPECT_EQ(n.color(), (Color{128, 50, 25, 255})); },
     [](Node& n) { EXPECT_EQ(n.color(), (Color{255, 100, 50, 255})); }},
    {"visible", "arm", "true", "false", "linear",
     [](Node& n) { EXPECT_TRUE(n.isVisible()); },
     [](Node& n) { EXPECT_FALSE(n.isVisible()); }},
    {"image", "face", R"("face0.png")", R"("face1.png")", "linear",
     [](Node& n) { EXPECT_EQ(static_cast<Sprite&>(n).imageName(), "face0.png"); },
     [](Node& n) {
       EXPECT_EQ(static_cast<Sprite&>(n).imageName(), "face1.png");
       // The sprite must take the new picture's size along with its name.
       EXPECT_EQ(n.contentSize(), (Size{8, 8}));
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, TimelineProperty, ::testing::ValuesIn(kProperties));

// A file that cannot be opened gives an empty string, which then fails the caller's comparison.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(TimelineTest, ATrackFindsADirectChildBeforeADeeperNamesake) {
  // This is body, used here merely as a parent for the deeper namesake.
  Node* tool = rig_->findDescendant("body");
  auto deeper = Node::create();
  deeper->setName("tool");
  // The deeper node sits under a child that comes before the direct one, so a plain depth-first
  // search would find it first. Only a look at the direct children beforehand gives the expected
  // result.
  tool->addChild(deeper);
  auto direct = Node::create();
  direct->setName("tool");
  rig_->addChild(direct);
  auto t = run(R"({"animations": [{"name": "in", "from": 0, "to": 2}], "tracks": [{"node": "tool",
      "property": "position", "keys": [{"frame": 0, "value": [7, 9]}]}]})");
  ASSERT_TRUE(t);
  t->play("in", false);
  EXPECT_EQ(direct->position(), (Vec2{7, 9}));
  EXPECT_EQ(deeper->position(), (Vec2{0, 0}));
}

TEST_F(TimelineTest, EveryPlayIsTracedAndAnUnknownNameChangesNothing) {
  auto t = run(kTwoRanges, "two.csb");
  const auto tracePath = root / "trace.jsonl";
  // Opened after the timeline was loaded, so the file records the calls below and nothing from the
  // setup.
  ASSERT_TRUE(trace::open(tracePath.string()));
  setLogQuiet(true);
  t->play("left", true);
  runFrames(3);
  t->play("right", false);
  // The failed call must not stop or rewind anything: "right" stays at its first frame, 40, and
  // keeps playing. The log line still reaches the trace while the log is quiet.
  t->play("middle", true);
  setLogQuiet(false);
  // The trace has to be closed before it is read back, so that its lines are in the file.
  trace::close();

  EXPECT_TRUE(t->isPlaying());
  EXPECT_EQ(t->currentFrame(), 40);
  EXPECT_EQ(readFile(tracePath),
            "{\"t\":0.000,\"ev\":\"anim\",\"file\":\"two.csb\",\"name\":\"left\",\"loop\":true}\n"
            "{\"t\":0.000,\"ev\":\"anim\",\"file\":\"two.csb\",\"name\":\"right\",\"loop\":false}\n"
            "{\"t\":0.000,\"ev\":\"log\",\"tag\":\"timeline\",\"text\":\"two.csb: no animation named 'middle'\"}\n");
}

TEST_F(TimelineTest, WithoutADirectChildATrackTakesTheFirstNodeOfItsNameDepthFirst) {
  // The first "arm" depth first is the deepest one; a shallower one follows.
  writeText("twins.csb", sceneDocument(R"({"name": "rootNode", "children": [
      {"name": "body", "children": [{"name": "hand", "children": [{"name": "arm"}]}]},
      {"name": "tail", "children": [{"name": "arm"}]}]})"));
  const Ptr<Node> twins = SceneLoader::loadNode("twins.csb");
  ASSERT_TRUE(twins);
  scene->addChild(twins);
  // The third track names no node at all. Two different properties on "arm" check that both tracks
  // settle on the same node.
  writeText("reach.csb", sceneDocument({}, R"({"tracks": [
      {"node": "arm", "property": "rotation", "keys": [{"frame": 0, "value": 45}]},
      {"node": "arm", "property": "opacity", "keys": [{"frame": 0, "value": 100}]},
      {"property": "scale", "keys": [{"frame": 0, "value": 2}]}]})"));
  auto t = SceneLoader::loadTimeline("reach.csb");
  twins->runAction(t);
  t->gotoFrameAndPause(0);
  Node* deep = twins->getChildByName("body")->getChildByName("hand")->getChildByName("arm");
  EXPECT_DOUBLE_EQ(deep->rotation(), 45);
  EXPECT_EQ(deep->opacity(), 100);
  Node* shallow = twins->getChildByName("tail")->getChildByName("arm");
  // Rotation 0 and opacity 255 are what a node has untouched. A search level by level would have
  // changed this arm, which is one level higher than the other.
  EXPECT_DOUBLE_EQ(shallow->rotation(), 0);
  EXPECT_EQ(shallow->opacity(), 255);
  EXPECT_DOUBLE_EQ(twins->scale(), 2) << "a track without a node name moves the timeline's own node";
}

TEST_F(TimelineTest, TracksThatCannotBeSetAreLoggedOnceAndLeftOut) {
  // One track has no node, one asks a plain Node for a picture, and one is sound: the first two
  // must not keep the third from playing.
  auto t = run(R"({"animations": [{"name": "go", "from": 0, "to": 10}],
    "tracks": [
      {"node": "ghost", "property": "rotation", "keys": [{"frame": 0, "value": 0}]},
      {"node": "arm", "property": "image", "keys": [{"frame": 0, "value": "face1.png"}]},
      {"node": "arm", "property": "rotation", "keys": [{"frame": 0, "value": 0}, {"frame": 10, "value": 100}]}]})");
  ::testing::internal::CaptureStderr();
  t->play("go", false);
  runFrames(2);
  // Playing again would look up the tracks anew if that were not remembered. It also starts over
  // from frame 0.
  t->play("go", false);
  const std::string err = ::testing::internal::GetCapturedStderr();
  // The whole output is compared, so a repeated or additional message fails as well.
  EXPECT_EQ(err,
            "W/timeline: anim.csb: track 'rotation' of node 'ghost': no such node below 'rootNode'; left out\n"
            "W/timeline: anim.csb: track 'image' of node 'arm': a Node cannot take it; left out\n");
  // 2 steps after the second play make frame 4, and 10 degrees a frame give 40; without the
  // restart it would be 80.
  runFrames(2);
  EXPECT_DOUBLE_EQ(arm_->rotation(), 40);

  // A node that goes away while its track plays is skipped from then on.
  arm_->removeFromParent();
  // The rig may have held the last reference to the node, so the pointer must not be used any
  // more.
  arm_ = nullptr;
  // The timeline goes on counting, 4 + 4 = 8, though the one track it could play has lost its
  // node.
  runFrames(2);
  EXPECT_EQ(t->currentFrame(), 8);
}

}  // namespace
