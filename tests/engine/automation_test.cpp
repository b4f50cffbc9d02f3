// The script player and the runner clock, in process, against a scene whose
// layer records every touch and key with the frame it arrived on.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>

#include "engine/action/actions.hpp"
#include "engine/app/application.hpp"
#include "engine/automation/frame_runner.hpp"
#include "engine/automation/host_messages.hpp"
#include "engine/event/event_dispatcher.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/scene.hpp"

using namespace engine;

namespace {

// Behaves as the game does in the background: the director stops stepping.
class PausingApp : public Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override {
    ++backgrounds;
    Director::instance().stopAnimation();
  }
  void applicationWillEnterForeground() override {
    ++foregrounds;
    Director::instance().startAnimation();
  }
  int backgrounds = 0;
  int foregrounds = 0;
};

struct Touched {
  int frame;
  char phase;  // D(own), M(ove), U(p)
  Vec2 point;
  bool operator==(const Touched& o) const {
    return frame == o.frame && phase == o.phase && std::abs(point.x - o.point.x) < 1e-9 &&
           std::abs(point.y - o.point.y) < 1e-9;
  }
};

void PrintTo(const Touched& t, std::ostream* os) {
  *os << "{" << t.frame << " " << t.phase << " " << t.point.x << "," << t.point.y << "}";
}

Ptr<Node> box(const char* name, Vec2 position, Size size, Vec2 anchor = {0.5, 0.5}) {
  auto node = Node::create();
  node->setName(name);
  node->setPosition(position);
  node->setContentSize(size);
  node->setAnchorPoint(anchor);
  return node;
}

class Automation : public testing::Test {
 protected:
  void SetUp() override {
    Director::instance().reset();
    scene_ = Scene::create();
    layer_ = Layer::create();
    layer_->setName("menu");
    scene_->addChild(layer_);
    Director::instance().runWithScene(scene_);

    auto touch = TouchListener::create();
    touch->onTouchBegan = [this](const Touch& t) { return record('D', t); };
    touch->onTouchMoved = [this](const Touch& t) { record('M', t); };
    touch->onTouchEnded = [this](const Touch& t) { record('U', t); };
    Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(touch, layer_.get());
  }

  void TearDown() override {
    setHostMessageHandler(nullptr);
    runner_.reset();
    Director::instance().reset();
  }

  // Plays the script until the runner stops; seconds 0 leaves only the script to stop it.
  FrameRunner& play(const std::vector<std::string>& lines, double seconds) {
    std::string text, error;
    for (const std::string& line : lines) text += line + "\n";
    auto script = parseScript(text, &error);
    EXPECT_TRUE(script) << error;
    runner_ = std::make_unique<FrameRunner>(app_, script ? *script : Script{}, seconds);
    for (int frame = 0; frame < 3000 && runner_->frame(); ++frame) {
    }
    return *runner_;
  }

  int frameNow() const { return int(std::lround(runner_->clock() * 30)); }

  bool record(char phase, const Touch& t) {
    touches_.push_back({frameNow(), phase, t.location});
    return true;
  }

  PausingApp app_;
  Ptr<Scene> scene_;
  Ptr<Layer> layer_;
  std::unique_ptr<FrameRunner> runner_;
  std::vector<Touched> touches_;
};

struct GestureCase {
  const char* name;
  std::vector<std::string> script;
  std::vector<Touched> expected;
};

void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.name; }

class Gestures : public Automation, public testing::WithParamInterface<GestureCase> {};

TEST_P(Gestures, ExpandToOneTouchEventPerFrame) {
  play(GetParam().script, 1);
  EXPECT_EQ(touches_, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Script, Gestures,
    testing::Values(
        GestureCase{"tap_down_then_up_next_frame",
                    {R"({"at":0.1,"tap":[100,200]})"},
                    {{3, 'D', {100, 200}}, {4, 'U', {100, 200}}}},
        GestureCase{"drag_spreads_moves_along_path_by_length",
                    {R"({"at":0,"drag":{"path":[[0,0],[100,0],[100,100]],"moves":4}})"},
                    {{1, 'D', {0, 0}},
                     {2, 'M', {50, 0}},
                     {3, 'M', {100, 0}},
                     {4, 'M', {100, 50}},
                     {5, 'M', {100, 100}},
                     {6, 'U', {100, 100}}}},
        GestureCase{"drag_without_release_stays_down",
                    {R"({"at":0,"drag":{"path":[[0,0],[30,60]],"moves":3,"release":false}})"},
                    {{1, 'D', {0, 0}}, {2, 'M', {10, 20}}, {3, 'M', {20, 40}}, {4, 'M', {30, 60}}}},
        GestureCase{"drag_without_moves_lifts_where_it_began",
                    {R"({"at":0,"drag":{"path":[[5,5],[50,50]],"moves":0}})"},
                    {{1, 'D', {5, 5}}, {2, 'U', {5, 5}}}},
        GestureCase{"rub_approaches_then_swings_left_and_right",
                    {R"({"at":0,"rub":{"from":[0,0],"on":[100,50],"moves":3}})"},
                    {{1, 'D', {0, 0}},
                     {2, 'M', {10, 5}},
                     {3, 'M', {20, 10}},
                     {4, 'M', {30, 15}},
                     {5, 'M', {40, 20}},
                     {6, 'M', {50, 25}},
                     {7, 'M', {60, 30}},
                     {8, 'M', {70, 35}},
                     {9, 'M', {80, 40}},
                     {10, 'M', {90, 45}},
                     {11, 'M', {100, 50}},
                     {12, 'M', {92, 50}},
                     {13, 'M', {108, 50}},
                     {14, 'M', {92, 50}},
                     {15, 'U', {92, 50}}}},
        GestureCase{"tap_waits_for_running_drag",
                    {R"({"at":0,"drag":{"path":[[0,0],[30,0]],"moves":3}})", R"({"at":0.05,"tap":[7,7]})"},
                    {{1, 'D', {0, 0}},
                     {2, 'M', {10, 0}},
                     {3, 'M', {20, 0}},
                     {4, 'M', {30, 0}},
                     {5, 'U', {30, 0}},
                     {6, 'D', {7, 7}},
                     {7, 'U', {7, 7}}}},
        GestureCase{"gestures_due_together_run_in_line_order",
                    {R"({"at":0.1,"tap":[1,1]})", R"({"at":0.1,"tap":[2,2]})"},
                    {{3, 'D', {1, 1}}, {4, 'U', {1, 1}}, {5, 'D', {2, 2}}, {6, 'U', {2, 2}}}}),
    [](const testing::TestParamInfo<GestureCase>& info) { return std::string(info.param.name); });

// menu (the layer) > panel (x2 at 300,200) > play; menu > popup (at 700,500) > play (turned 90 degrees).
class TapByName : public Automation {
 protected:
  void SetUp() override {
    Automation::SetUp();
    auto panel = box("panel", {300, 200}, {100, 100}, {0, 0});
    panel->setScale(2);
    panel->addChild(box("play", {10, 20}, {40, 20}));
    layer_->addChild(panel);
    auto popup = box("popup", {700, 500}, {0, 0}, {0, 0});
    auto turned = box("play", {0, 0}, {40, 20}, {0, 0});
    turned->setRotation(90);
    popup->addChild(turned);
    layer_->addChild(popup);
  }
};

TEST_F(TapByName, LandsOnCentreOfFirstMatchInWorldSpace) {
  const struct {
    const char* path;
    Vec2 centre;
  } cases[] = {
      {"play", {320, 240}},        // the first one depth first
      {"panel/play", {320, 240}},
      {"menu/panel/play", {320, 240}},
      {"popup/play", {710, 480}},  // rotated clockwise about its bottom-left corner
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    touches_.clear();
    play({std::string(R"({"at":0,"tap":")") + c.path + R"("})"}, 0.2);
    EXPECT_EQ(runner_->exitStatus(), 0);
    EXPECT_EQ(touches_, (std::vector<Touched>{{1, 'D', c.centre}, {2, 'U', c.centre}}));
  }
}

TEST_F(TapByName, NameThatMatchesNothingStopsTheRunWithStatus2) {
  for (const char* path : {"nothing", "menu/play", "popup/panel/play", "scene/menu"}) {
    SCOPED_TRACE(path);
    testing::internal::CaptureStderr();
    const FrameRunner& runner = play({R"({"at":0,"tap":[1,1]})", std::string(R"({"at":0.2,"tap":")") + path + R"("})"}, 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(runner.exitStatus(), FrameRunner::kScriptFailure);
    EXPECT_NEAR(runner.clock(), 0.2, 1e-9);
    EXPECT_NE(err.find(std::string("line 2: tap \"") + path + "\" matches no node"), std::string::npos) << err;
  }
}

TEST_F(TapByName, IsResolvedWhenTheTapStartsNotWhenItIsDue) {
  scene_->runAction(sequence({delay(0.1), call([this] { layer_->addChild(box("late", {50, 60}, {10, 10})); })}));
  play({R"({"at":0,"drag":{"path":[[0,0]],"moves":5}})", R"({"at":0,"tap":"late"})"}, 1);
  EXPECT_EQ(runner_->exitStatus(), 0);
  ASSERT_EQ(touches_.size(), 9u);
  EXPECT_EQ(touches_[7], (Touched{8, 'D', {50, 60}}));
}

TEST_F(Automation, BackKeyIsPressedThenReleasedInOneFrame) {
  std::vector<std::string> keys;
  auto listener = KeyboardListener::create();
  listener->onKeyPressed = [&](KeyCode k) { keys.push_back("pressed " + std::to_string(int(k)) + " @" + std::to_string(frameNow())); };
  listener->onKeyReleased = [&](KeyCode k) { keys.push_back("released " + std::to_string(int(k)) + " @" + std::to_string(frameNow())); };
  Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(listener, layer_.get());
  play({R"({"at":0.5,"key":"back"})"}, 1);
  const std::string back = std::to_string(int(KeyCode::Back));
  EXPECT_EQ(keys, (std::vector<std::string>{"pressed " + back + " @15", "released " + back + " @15"}));
}

TEST_F(Automation, BackgroundStopsSceneActionsWhileTheRunnerClockGoesOn) {
  double firedAt = -1, directorTime = -1;
  scene_->runAction(sequence({delay(1.0), call([&] {
                                firedAt = runner_->clock();
                                directorTime = Director::instance().time();
                              })}));
  play({R"({"at":0.5,"lifecycle":"background"})", R"({"at":1.5,"lifecycle":"foreground"})"}, 3);
  EXPECT_EQ(app_.backgrounds, 1);
  EXPECT_EQ(app_.foregrounds, 1);
  // Paused from frame 15 up to frame 45: the one-second wait ends a second late.
  EXPECT_NEAR(firedAt, 2.0, 1e-9);
  EXPECT_NEAR(directorTime, 1.0, 1e-9);
  EXPECT_NEAR(runner_->clock(), 3.0, 1e-9);
  EXPECT_EQ(Director::instance().frames(), 60u);
}

TEST_F(Automation, HostLinesReachTheHandlerAsText) {
  std::vector<std::string> received;
  setHostMessageHandler([&](const std::string& text) { received.push_back(text); });
  play({R"({"at":0, "host": {"calling_method_name" : "returnFromAD", "calling_method_params": {"a": [1, 2.5]}}})",
        R"({"at":0,"host":"{\"calling_method_name\":\"raw\" }"})",
        R"({"at":0,"host":"not json at all"})"},
       0.1);
  EXPECT_EQ(received, (std::vector<std::string>{
                          R"({"calling_method_name":"returnFromAD","calling_method_params":{"a":[1,2.5]}})",
                          R"({"calling_method_name":"raw" })", "not json at all"}));
}

struct StopCase {
  const char* name;
  std::vector<std::string> script;
  double seconds;
  int status;
  double clock;
  unsigned directorFrames;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class Stops : public Automation, public testing::WithParamInterface<StopCase> {};

TEST_P(Stops, AtTheRightFrameWithItsStatus) {
  testing::internal::CaptureStderr();
  const FrameRunner& runner = play(GetParam().script, GetParam().seconds);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(runner.exitStatus(), GetParam().status);
  EXPECT_NEAR(runner.clock(), GetParam().clock, 1e-9);
  EXPECT_EQ(Director::instance().frames(), GetParam().directorFrames);
}

INSTANTIATE_TEST_SUITE_P(
    Runner, Stops,
    testing::Values(StopCase{"time_limit", {}, 1, 0, 1, 30},
                    StopCase{"time_limit_while_in_background", {R"({"at":0.5,"lifecycle":"background"})"}, 1, 0, 1, 14},
                    // A quit line ends the run before its frame is stepped.
                    StopCase{"quit", {R"({"at":0.5,"quit":true})"}, 10, 0, 0.5, 14},
                    StopCase{"failed_tap", {R"({"at":0.2,"tap":"nothing"})"}, 10, 2, 0.2, 5},
                    StopCase{"script_ended_before_limit", {R"({"at":0.2,"tap":[1,1]})"}, 0.5, 0, 0.5, 15}),
    [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

TEST_F(Automation, DirectorEndStopsTheRunAfterItsFrame) {
  scene_->runAction(sequence({delay(0.2), call([] { Director::instance().end(); })}));
  const FrameRunner& runner = play({}, 10);
  EXPECT_EQ(runner.exitStatus(), 0);
  EXPECT_NEAR(runner.clock(), 0.2, 1e-9);
  EXPECT_EQ(Director::instance().frames(), 6u);
}

TEST(ScriptParser, ReadsEveryActionWithItsLineNumber) {
  const char* text =
      "{\"at\":0,\"tap\":[1.5,2]}\n"
      "\n"
      "{\"at\":0.5,\"tap\":\"menu/play\"}\n"
      "{\"at\":1,\"drag\":{\"path\":[[0,0],[9,9]],\"moves\":4}}\n"
      "{\"at\":1,\"rub\":{\"from\":[1,2],\"on\":[3,4],\"moves\":6}}\n"
      "  {\"key\":\"back\",\"at\":2}\r\n"
      "{\"at\":3,\"lifecycle\":\"foreground\"}\n"
      "{\"at\":4,\"screenshot\":\"shots/a.png\"}\n"
      "{\"at\":5,\"quit\":true}";
  std::string error;
  const auto script = parseScript(text, &error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->size(), 8u);
  EXPECT_EQ((*script)[1].number, 3);
  EXPECT_EQ(std::get<std::string>(std::get<TapAction>((*script)[1].action).target), "menu/play");
  EXPECT_EQ(std::get<Vec2>(std::get<TapAction>((*script)[0].action).target), (Vec2{1.5, 2}));
  const auto& drag = std::get<DragAction>((*script)[2].action);
  EXPECT_EQ(drag.path.size(), 2u);
  EXPECT_EQ(drag.moves, 4);
  EXPECT_TRUE(drag.release);
  const auto& rub = std::get<RubAction>((*script)[3].action);
  EXPECT_EQ(rub.on, (Vec2{3, 4}));
  EXPECT_EQ(rub.moves, 6);
  EXPECT_EQ((*script)[4].at, 2);
  EXPECT_EQ(std::get<KeyAction>((*script)[4].action).key, KeyCode::Back);
  EXPECT_EQ(std::get<LifecycleAction>((*script)[5].action).change, LifecycleChange::Foreground);
  EXPECT_EQ(std::get<ScreenshotAction>((*script)[6].action).file, "shots/a.png");
  EXPECT_TRUE(std::holds_alternative<QuitAction>((*script)[7].action));
}

}  // namespace
