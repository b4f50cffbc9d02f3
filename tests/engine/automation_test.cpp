// The script player and the runner clock, in process, against a scene whose
// layer records every touch and key with the frame it arrived on.
#include "automation_fixture.hpp"

#include "engine/action/actions.hpp"

using namespace engine;

namespace {

using namespace automation_fixture;

// One script and the exact touches it must produce, with nothing before, between or after them.
struct GestureCase {
  const char* name;
  std::vector<std::string> script;
  std::vector<Touched> expected;
};

void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.name; }

class Gestures : public Automation, public testing::WithParamInterface<GestureCase> {};

// The one-second limit gives 30 frames, more than the longest case needs (15), so extra touches
// after a gesture would show up too.
TEST_P(Gestures, ExpandToOneTouchEventPerFrame) {
  play(GetParam().script, 1);
  EXPECT_EQ(touches_, GetParam().expected);
}

// A line due at 0.1 s starts in frame 3, one due at 0 in frame 1. A drag spaces its moves evenly
// by length: a path of 200 units in 4 moves advances 50 each, so it turns the corner at (100,0) on
// the second. A rub takes ten moves to reach its target, then swings 8 units left and right of it;
// "moves" counts only the swings. A gesture that falls due during another starts on the frame
// after that one's touch-up.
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
    // Scales the child's offset as well: play sits at (10,20) inside the panel, so its centre is
    // at 300 + 2*10 and 200 + 2*20, that is (320,240).
    panel->setScale(2);
    panel->addChild(box("play", {10, 20}, {40, 20}));
    layer_->addChild(panel);
    auto popup = box("popup", {700, 500}, {0, 0}, {0, 0});
    auto turned = box("play", {0, 0}, {40, 20}, {0, 0});
    // The centre of the 40x20 box is (20,10) from its corner; a clockwise quarter turn moves that
    // to (10,-20), which puts it at (710,480) in the world.
    turned->setRotation(90);
    popup->addChild(turned);
    layer_->addChild(popup);
  }
};

// A path may begin at any depth, so "play", "panel/play" and "menu/panel/play" reach the same
// node. The expected point is the centre of the node's box and not its position, which the
// corner-anchored popup/play tells apart.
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
    // The fixture is shared by all rows, and the touches of the row before would otherwise still
    // be in the list.
    touches_.clear();
    play({std::string(R"({"at":0,"tap":")") + c.path + R"("})"}, 0.2);
    EXPECT_EQ(runner_->exitStatus(), 0);
    EXPECT_EQ(touches_, (std::vector<Touched>{{1, 'D', c.centre}, {2, 'U', c.centre}}));
  }
}

// Each step of a path must be a direct child of the step before, so "menu/play" fails although
// play lies deeper under menu. The drag rows mix good and bad names: all points are looked up
// before the touch goes down, so one bad name sends nothing at all.
TEST_F(TapByName, NameThatMatchesNothingStopsTheRunWithStatus2) {
  const struct {
    std::string line;
    std::string message;
  } cases[] = {
      {R"({"at":0.2,"tap":"nothing"})", R"(line 2: tap "nothing" matches no node)"},
      {R"({"at":0.2,"tap":"menu/play"})", R"(line 2: tap "menu/play" matches no node)"},
      {R"({"at":0.2,"tap":"popup/panel/play"})", R"(line 2: tap "popup/panel/play" matches no node)"},
      {R"({"at":0.2,"tap":"scene/menu"})", R"(line 2: tap "scene/menu" matches no node)"},
      {R"({"at":0.2,"drag":{"from":"play","to":"gone","moves":2}})", R"(line 2: drag "gone" matches no node)"},
      {R"({"at":0.2,"drag":{"path":[[0,0],"play","gone"],"moves":2}})", R"(line 2: drag "gone" matches no node)"},
      {R"({"at":0.2,"rub":{"from":"gone","on":[1,1],"moves":2}})", R"(line 2: rub "gone" matches no node)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    touches_.clear();
    testing::internal::CaptureStderr();
    const FrameRunner& runner = play({R"({"at":0,"tap":[1,1]})", c.line}, 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(runner.exitStatus(), FrameRunner::kScriptFailure);
    // 0.2 s is frame 6, the frame in which the failing line falls due.
    EXPECT_NEAR(runner.clock(), 0.2, 1e-9);
    EXPECT_EQ(touches_.size(), 2u) << "nothing of the failed gesture is sent";
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
}

TEST_F(TapByName, GesturePointsMayNameNodes) {
  // These are the centres of the play node in each parent, not of the panel and popup themselves.
  const Vec2 panel{320, 240}, popup{710, 480};
  const struct {
    const char* line;
    std::vector<Touched> expected;
  } cases[] = {
      {R"({"at":0,"drag":{"from":"panel/play","to":"popup/play","moves":2}})",
       {{1, 'D', panel}, {2, 'M', {515, 360}}, {3, 'M', popup}, {4, 'U', popup}}},
      {R"({"at":0,"drag":{"from":[0,0],"to":"popup/play","moves":1,"release":false}})",
       {{1, 'D', {0, 0}}, {2, 'M', popup}}},
      {R"({"at":0,"drag":{"path":["panel/play",[320,0],"popup/play"],"moves":1}})",
       {{1, 'D', panel}, {2, 'M', popup}, {3, 'U', popup}}},
  };
  // In the first row two moves split the way in half, so the first lands at ((320+710)/2,
  // (240+480)/2) = (515,360). In the last row a single move goes straight to the end of the path
  // and skips the middle point.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    touches_.clear();
    play({c.line}, 0.3);
    EXPECT_EQ(runner_->exitStatus(), 0);
    EXPECT_EQ(touches_, c.expected);
  }
  touches_.clear();
  play({R"({"at":0,"rub":{"from":"popup/play","on":"panel/play","moves":2}})"}, 1);
  // One touch-down, ten approach moves, two swings and one touch-up.
  ASSERT_EQ(touches_.size(), 14u);
  EXPECT_EQ(touches_[0], (Touched{1, 'D', popup}));
  EXPECT_EQ(touches_[10], (Touched{11, 'M', panel}));
  // The second swing goes to the right, 8 units past the centre at x = 320.
  EXPECT_EQ(touches_[12], (Touched{13, 'M', {328, 240}}));
}

// Two shelves of tools: the first (shelf) hidden, the second (tray) shown; a
// brush hidden itself before a shown one; and a lid that only a hidden box holds.
class TapVisibleFirst : public Automation {
 protected:
  void SetUp() override {
    Automation::SetUp();
    auto shelf = box("shelf", {0, 0}, {0, 0}, {0, 0});
    // Only the parent is hidden; the tool inside keeps its own visible flag, so a lookup has to
    // check the ancestors as well.
    shelf->setVisible(false);
    shelf->addChild(box("tool", {100, 100}, {10, 10}));
    auto tray = box("tray", {0, 0}, {0, 0}, {0, 0});
    tray->addChild(box("tool", {200, 100}, {10, 10}));
    auto hiddenBrush = box("brush", {300, 100}, {10, 10});
    hiddenBrush->setVisible(false);
    auto cup = box("cup", {0, 0}, {0, 0}, {0, 0});
    cup->addChild(hiddenBrush);
    auto lidBox = box("lidBox", {0, 0}, {0, 0}, {0, 0});
    lidBox->addChild(box("lid", {500, 100}, {10, 10}));
    lidBox->setVisible(false);
    // The order of adding is the search order: the hidden shelf comes before the tray, and the cup
    // with its hidden brush before the shown brush.
    for (auto& node : {shelf, tray, cup, box("brush", {400, 100}, {10, 10}), lidBox}) layer_->addChild(node);
  }
};

// Visibility is a preference and not a filter: the first match shown along with its parents wins,
// and if there is none, the first hidden match is used. A drag is played here instead of a tap, so
// named gesture points follow the same rule.
TEST_F(TapVisibleFirst, PicksTheFirstShownMatchElseTheFirstMatch) {
  const struct {
    const char* path;
    Vec2 centre;
  } cases[] = {
      {"tool", {200, 100}},        // the shelf's is hidden with its parent
      {"brush", {400, 100}},       // the cup's is hidden itself
      {"shelf/tool", {100, 100}},  // only a hidden one matches: it is still found
      {"cup/brush", {300, 100}},
      {"lid", {500, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    touches_.clear();
    play({std::string(R"({"at":0,"drag":{"from":")") + c.path + R"(","to":[0,0],"moves":1}})"}, 0.2);
    EXPECT_EQ(runner_->exitStatus(), 0);
    // front() on an empty list is undefined, so a run without touches has to stop here.
    ASSERT_FALSE(touches_.empty());
    EXPECT_EQ(touches_.front(), (Touched{1, 'D', c.centre}));
  }
}

// Both lines are due in frame 1, when "late" does not exist yet. The drag holds the pointer for
// seven frames (down, five moves, up) and the node is added at 0.1 s, in between. The tap starts
// in frame 8 and finds it; a lookup at the due time would have ended the run with a failure.
TEST_F(TapByName, IsResolvedWhenTheTapStartsNotWhenItIsDue) {
  scene_->runAction(sequence({delay(0.1), call([this] { layer_->addChild(box("late", {50, 60}, {10, 10})); })}));
  play({R"({"at":0,"drag":{"path":[[0,0]],"moves":5}})", R"({"at":0,"tap":"late"})"}, 1);
  EXPECT_EQ(runner_->exitStatus(), 0);
  ASSERT_EQ(touches_.size(), 9u);
  EXPECT_EQ(touches_[7], (Touched{8, 'D', {50, 60}}));
}

// Unlike a tap, whose touch-up comes a frame later, both key events arrive in frame 15, the press
// first.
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
  // The -1 stays in place if the action never fires, so the checks below can't pass by accident.
  double firedAt = -1, directorTime = -1;
  // The action runs inside the frame being played, so runner_ is already set when it reads the
  // clock.
  scene_->runAction(sequence({delay(1.0), call([&] {
                                firedAt = runner_->clock();
                                directorTime = Director::instance().time();
                              })}));
  play({R"({"at":0.5,"lifecycle":"background"})", R"({"at":1.5,"lifecycle":"foreground"})"}, 3);
  EXPECT_EQ(app_.backgrounds, 1);
  EXPECT_EQ(app_.foregrounds, 1);
  // Paused from frame 15 up to frame 45: the one-second wait ends a second late.
  EXPECT_NEAR(firedAt, 2.0, 1e-9);
  // Director time counts only stepped frames, so the action sees exactly the second it asked for.
  EXPECT_NEAR(directorTime, 1.0, 1e-9);
  EXPECT_NEAR(runner_->clock(), 3.0, 1e-9);
  // Three seconds are 90 frames, and the 30 from frame 15 to frame 44 were not stepped.
  EXPECT_EQ(Director::instance().frames(), 60u);
}

// An object is written out again as compact JSON with its keys in the order given. A string is
// passed on as it is once unescaped, so the space before the closing brace survives and text that
// isn't JSON gets through as well.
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

// The clock and the number of director frames are kept apart because the runner also counts frames
// in which the director does not step.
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
  // Captured only to keep the message of the failing case out of the test output; the text is
  // thrown away.
  testing::internal::CaptureStderr();
  const FrameRunner& runner = play(GetParam().script, GetParam().seconds);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(runner.exitStatus(), GetParam().status);
  EXPECT_NEAR(runner.clock(), GetParam().clock, 1e-9);
  EXPECT_EQ(Director::instance().frames(), GetParam().directorFrames);
}

// At 30 frames a second the clock alone would give 30 steps for one second. Going to the
// background in frame 15 leaves 14 steps although the clock runs on to 1 s. A failed tap in frame
// 6 stops the run before that frame is stepped, leaving 5. A script that has run out does not end
// the run: the last case goes on to its limit of 0.5 s and 15 steps.
INSTANTIATE_TEST_SUITE_P(
    Runner, Stops,
    testing::Values(StopCase{"time_limit", {}, 1, 0, 1, 30},
                    StopCase{"time_limit_while_in_background", {R"({"at":0.5,"lifecycle":"background"})"}, 1, 0, 1, 14},
                    // A quit line ends the run before its frame is stepped.
                    StopCase{"quit", {R"({"at":0.5,"quit":true})"}, 10, 0, 0.5, 14},
                    StopCase{"failed_tap", {R"({"at":0.2,"tap":"nothing"})"}, 10, 2, 0.2, 5},
                    StopCase{"script_ended_before_limit", {R"({"at":0.2,"tap":[1,1]})"}, 0.5, 0, 0.5, 15}),
    [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// The director ends from within a step, so frame 6 is counted in full; a quit line at the same
// time would leave only 5.
TEST_F(Automation, DirectorEndStopsTheRunAfterItsFrame) {
  scene_->runAction(sequence({delay(0.2), call([] { Director::instance().end(); })}));
  const FrameRunner& runner = play({}, 10);
  EXPECT_EQ(runner.exitStatus(), 0);
  EXPECT_NEAR(runner.clock(), 0.2, 1e-9);
  EXPECT_EQ(Director::instance().frames(), 6u);
}

// The text also covers what the parser tolerates: a blank line, leading spaces, a carriage return,
// keys in another order and a last line without a newline.
TEST(ScriptParser, ReadsEveryActionWithItsLineNumber) {
  const char* text =
      "{\"at\":0,\"tap\":[1.5,2]}\n"
      "\n"
      "{\"at\":0.5,\"tap\":\"menu/play\"}\n"
      "{\"at\":1,\"drag\":{\"path\":[[0,0],[9,9]],\"moves\":4}}\n"
      "{\"at\":1,\"rub\":{\"from\":[1,2],\"on\":[3,4],\"moves\":6}}\n"
      "  {\"key\":\"back\",\"at\":2}\r\n"
      "{\"at\":3,\"lifecycle\":\"foreground\"}\n"
      "{\"at\":4,\"screenshot\":\"a.png\"}\n"
      "{\"at\":5,\"quit\":true}";
  std::string error;
  const auto script = parseScript(text, &error);
  ASSERT_TRUE(script) << error;
  // Nine lines give eight entries, since the blank one is dropped.
  ASSERT_EQ(script->size(), 8u);
  EXPECT_EQ((*script)[1].number, 3);
  // A target holds either a name or a point. std::get throws on the wrong one, so this checks the
  // kind as well as the value.
  EXPECT_EQ(std::get<std::string>(std::get<TapAction>((*script)[1].action).target), "menu/play");
  EXPECT_EQ(std::get<Vec2>(std::get<TapAction>((*script)[0].action).target), (Vec2{1.5, 2}));
  const auto& drag = std::get<DragAction>((*script)[2].action);
  EXPECT_EQ(drag.path.size(), 2u);
  EXPECT_EQ(drag.moves, 4);
  // The line has no "release", so this is the default: a drag lifts at its end.
  EXPECT_TRUE(drag.release);
  const auto& rub = std::get<RubAction>((*script)[3].action);
  EXPECT_EQ(std::get<Vec2>(rub.on), (Vec2{3, 4}));
  EXPECT_EQ(rub.moves, 6);
  EXPECT_EQ((*script)[4].at, 2);
  EXPECT_EQ(std::get<KeyAction>((*script)[4].action).key, KeyCode::Back);
  EXPECT_EQ(std::get<LifecycleAction>((*script)[5].action).change, LifecycleChange::Foreground);
  EXPECT_EQ(std::get<ScreenshotAction>((*script)[6].action).file, "a.png");
  EXPECT_TRUE(std::holds_alternative<QuitAction>((*script)[7].action));
}

}  // namespace
