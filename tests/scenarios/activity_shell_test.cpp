// What every activity shares, played in this process for each row of the
// activity table: the stage table against the built scene, home, next with and
// without the following activity, more games, the exit panel over a held tool,
// and that nothing of the scene runs once it is left. They play the phone's
// flow, with its big banner and more-games buttons; the big banner counts as
// closed half a second in, so touches count from the poll at 2 s.
#include <algorithm>
#include <cstdio>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/director.hpp"
#include "game/foundation/LayerFactory.hpp"
#include "game/foundation/loadAd.hpp"
#include "game/scenes/Activities.hpp"
#include "game/scenes/activity/ActivityScene.hpp"
#include "game/scenes/dressup/GamePlaySceneDressUp.hpp"
#include "game/scenes/handspa/GamePlaySceneHandSpa.hpp"
#include "game/scenes/handspa/HandSpaStages.hpp"
#include "game/scenes/makeup/GamePlaySceneMakeUp.hpp"
#include "game/scenes/spa/GamePlaySceneSpa.hpp"
#include "game/scenes/spa/SpaStages.hpp"
#include "game/scenes/stage/StageChecks.hpp"
#include "in_process.hpp"
#include "script_lines.hpp"

namespace {

using namespace scenes;

// A new activity adds its row here, with the table row in Activities.cpp.
struct ActivityRow {
  const char* name;
  engine::Ptr<engine::Scene> (*createScene)();
  const game::ActivityDef& (*def)();
  std::string_view className;
  // Where home leads, and what it writes to "HandPointerPosition" first.
  const char* homeScene;
  std::optional<int> handPointer;
  // The more-apps button, by its name in the scene.
  const char* moreGames;
  // How a player comes to the first tool: these lines, then a gesture whose
  // timing is start (an "after" and "wait", or an "at") takes tool up and
  // drags it towards away, a point clear of every zone and button.
  std::vector<std::string> reach;
  std::string start;
  const char* tool;
  engine::Vec2 away;
  // What the idle hint shows once the first tool is there.
  const char* hinted = "";
};

void PrintTo(const ActivityRow& row, std::ostream* out) { *out << row.name; }

const ActivityRow kRows[] = {
    {.name = "FaceSpa",
     .createScene = &game::GamePlaySceneSpa::createScene,
     .def = &game::spa::activity,
     .className = "GamePlaySceneSpa",
     .homeScene = "GamePlaySceneSelection",
     .handPointer = std::nullopt,
     .moreGames = "morefun",
     .reach = {},
     .start = R"("after":{"ev":"sound","file":"sounds/kitchencleanstart.mp3"},"wait":0.3)",
     .tool = "btn0",
     .away = {100, 600},
     .hinted = "btn0"},
    {.name = "HandSpa",
     .createScene = &game::GamePlaySceneHandSpa::createScene,
     .def = &game::handspa::activity,
     .className = "GamePlaySceneHandSpa",
     .homeScene = "MainMenu",
     .handPointer = 1,
     .moreGames = "apppromotionbtn",
     .reach = {R"({"after":{"ev":"anim","name":"waxIn"},"wait":2.2,"tap":"waxBox"})"},
     .start = R"("after":{"ev":"anim","name":"waxBlink"},"wait":0.3)",
     .tool = "waxBrush",
     .away = {480, 600},
     .hinted = "waxBrush"},
    {.name = "MakeUp",
     .createScene = &game::GamePlaySceneMakeUp::createScene,
     .def = &game::makeup::activity,
     .className = "GamePlaySceneMakeUp",
     .homeScene = "MainMenu",
     .handPointer = 6,
     .moreGames = "apppromotionbtn",
     .reach = {tap(2.6, "btn4"), tap(2.8, "thumb1")},
     .start = R"("at":4.0)",
     .tool = "rootNode/eyeShade",
     .away = {480, 600},
     .hinted = "eyeShade"},
    {.name = "DressUp",
     .createScene = &game::GamePlaySceneDressUp::createScene,
     .def = &game::dressup::activity,
     .className = "GamePlaySceneDressUp",
     .homeScene = "MainMenu",
     .handPointer = 2,
     .moreGames = "apppromotionbtn",
     .reach = {tap(3.5, "btn1")},
     .start = R"("at":3.8)",
     .tool = "thumb1",
     .away = {650, 560},
     .hinted = "thumb1"},
};

// The scene that stands in for the following activity: it does nothing, so
// whatever the trace shows after it comes is the activity's own.
class FollowingStandIn : public game::loadAd {
 public:
  static engine::Ptr<engine::Scene> createScene() { return game::createSceneWith<FollowingStandIn>(); }
  std::string_view className() const override { return "FollowingStandIn"; }
  bool init() { return true; }
};

game::ActivityScene* runningActivity() {
  engine::Scene* scene = engine::Director::instance().runningScene();
  if (!scene || scene->children().empty()) return nullptr;
  return dynamic_cast<game::ActivityScene*>(scene->children().front().get());
}

std::size_t runningActions(const engine::Node& node) {
  std::size_t count = node.numberOfRunningActions();
  for (const engine::Ptr<engine::Node>& child : node.children()) count += runningActions(*child);
  return count;
}

// What the activity's layer looked like on every frame while it was the running scene's.
struct Frame {
  double t;
  bool holding;
};

class ActivityShell : public InProcessGame, public ::testing::WithParamInterface<ActivityRow> {
 protected:
  const ActivityRow& row() const { return GetParam(); }

  // The row's way to its first tool, the gesture with this action, then after.
  std::vector<std::string> script(const std::string& gesture, std::vector<std::string> after) const {
    std::vector<std::string> lines = row().reach;
    lines.push_back("{" + row().start + "," + gesture + "}");
    for (std::string& line : after) lines.push_back(std::move(line));
    return lines;
  }
  std::string tapAway() const {
    char tap[64];
    std::snprintf(tap, sizeof tap, R"("tap":[%g,%g])", row().away.x, row().away.y);
    return tap;
  }
  std::string dragAway(int moves, bool release = true) const {
    char to[64];
    std::snprintf(to, sizeof to, R"(","to":[%g,%g],"moves":%d)", row().away.x, row().away.y, moves);
    return std::string(R"("drag":{"from":")") + row().tool + to + (release ? "" : R"(,"release":false)") + "}";
  }

  scenario::Trace run(std::vector<std::string> lines, double seconds, bool phoneFlow = true) {
    return play({.firstScene = row().createScene,
                 .script = std::move(lines),
                 .seconds = seconds,
                 .everyFrame = bigBannerClosedAt(0.5,
                                                 [this](double now) {
                                                   game::ActivityScene* scene = runningActivity();
                                                   if (!scene) return;
                                                   layer = scene;
                                                   frames.push_back({now, scene->stageDesk().isHolding()});
                                                 }),
                 .phoneFlow = phoneFlow});
  }
  // Whether the layer held a tool on some frame within [from, to].
  bool heldBetween(double from, double to) const {
    for (const Frame& f : frames) {
      if (f.t >= from && f.t <= to && f.holding) return true;
    }
    return false;
  }

  engine::Weak<game::ActivityScene> layer;
  std::vector<Frame> frames;
};

std::string rowName(const ::testing::TestParamInfo<ActivityRow>& info) { return info.param.name; }

TEST(ActivityTable, EveryActivityHasARowInTheSharedSuite) {
  for (const game::Activity& activity : game::gameActivities()) {
    bool found = false;
    for (const ActivityRow& row : kRows) found = found || row.createScene == activity.createScene;
    EXPECT_TRUE(found) << "activity " << activity.number;
  }
}

TEST_P(ActivityShell, EveryRowAndStepListNamesNodesAndAnimationsOfTheBuiltScene) {
  run({}, 0.2);
  const game::ActivityScene* scene = runningActivity();
  ASSERT_TRUE(scene);
  EXPECT_EQ(scene->className(), row().className);
  const game::ActivityDef& def = scene->activity();
  const game::StageCast& cast = scene->stageDesk().cast();
  const std::vector<std::string> missing = game::missingInCast(*def.table, cast);
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// Left alone with the first tool there, the child is shown it 5 s after her
// last touch, and again every 8 s; touches keep it away.
TEST_P(ActivityShell, TheIdleHintComesFiveSecondsAfterTheLastTouchAndAgainEveryEight) {
  const std::string shot = "hint-" + std::string(row().name) + ".png";
  const scenario::Trace idle = run(
      script(tapAway(), {R"({"wait":6.4,"screenshot":")" + shot + R"("})", R"({"wait":8,"quit":true})"}), 60,
      false);
  ASSERT_EQ(exitStatus(), 0) << idle.dump();
  const std::vector<const scenario::Event*> hints = idle.all("hint");
  ASSERT_EQ(hints.size(), 2u) << idle.dump();
  for (const scenario::Event* hint : hints) EXPECT_EQ(hint->str("node"), row().hinted);
  EXPECT_NEAR(hints[1]->t() - hints[0]->t(), game::IdleHint::kAgainSeconds, 0.05);
  checkScreenshots(idle, {shot});
}

TEST_P(ActivityShell, NoIdleHintWhileTheChildKeepsTouching) {
  std::vector<std::string> after;
  const std::string again = std::string(R"({"wait":3,)") + tapAway() + "}";
  for (int i = 0; i < 4; ++i) after.push_back(again);
  after.push_back(R"({"wait":4.5,"quit":true})");
  const scenario::Trace busy = run(script(tapAway(), after), 60);
  ASSERT_EQ(exitStatus(), 0) << busy.dump();
  EXPECT_TRUE(busy.all("hint").empty()) << busy.dump();
}

// Home, tapped twice: the gate shuts, "HandPointerPosition" is written before
// the home scene is built, and that scene comes once. A tap before the big
// banner has closed counts for nothing.
TEST_P(ActivityShell, HomeLeavesOnceForItsScene) {
  const engine::Vec2 button = row().def().buttons.home;
  char again[64];
  std::snprintf(again, sizeof again, R"({"wait":0.1,"tap":[%g,%g]})", button.x, button.y);
  std::vector<std::string> lines = script(R"("tap":"homeButton")", {again, R"({"wait":1,"quit":true})"});
  lines.insert(lines.begin(), tap(0.3, "homeButton"));
  const scenario::Trace trace = run(lines, 20);
  ASSERT_EQ(exitStatus(), 0) << trace.dump();
  EXPECT_EQ(sceneNames(trace), (std::vector<std::string>{std::string(row().className), row().homeScene}));
  const scenario::Event* home = trace.find("scene", "name", row().homeScene);
  ASSERT_TRUE(home) << trace.dump();
  EXPECT_NEAR(setTime(trace, "touchState", false, home->t() - 0.05), home->t(), 0.05);
  const scenario::Event* pointer = trace.find("set", "key", "HandPointerPosition");
  if (!row().handPointer) {
    EXPECT_FALSE(pointer) << pointer->text();
    return;
  }
  ASSERT_TRUE(pointer) << trace.dump();
  EXPECT_EQ(pointer->number("value"), *row().handPointer);
  EXPECT_LT(pointer - trace.events().data(), home - trace.events().data());
}

// Next while the following activity is not there: a log line (unless the
// next button is hidden: then nothing at all), and the play goes on.
TEST_P(ActivityShell, NextWithoutTheFollowingActivityLeavesThePlayGoingOn) {
  const game::Activity only[] = {{row().def().number, row().createScene}};
  standIn(only);
  const scenario::Trace trace = run(script(R"("tap":"nextButton")", {"{\"wait\":0.3," + dragAway(30, false) + "}",
                                                                      R"({"wait":1.5,"quit":true})"}),
                                    20);
  ASSERT_EQ(exitStatus(), 0) << trace.dump();
  EXPECT_EQ(sceneNames(trace), std::vector<std::string>{std::string(row().className)});
  const int next = game::nextActivity(row().def().number);
  const scenario::Event* logged =
      trace.find("log", "text", "activity " + std::to_string(next) + " is not available");
  EXPECT_EQ(logged != nullptr, !row().def().buttons.nextHidden) << trace.dump();
  EXPECT_TRUE(heldBetween(0, 1e9)) << "the tool was not taken up after next";
}

// More games: "MoreAppClick" false, "hideAd" and the gallery; no tool is taken
// up under it, and one is again once the gallery has closed and the scene has
// looked at its key.
TEST_P(ActivityShell, MoreGamesHoldsThePlayUntilTheGalleryCloses) {
  // The make-up's buttons come in 3 s after the big banner has closed.
  const std::vector<std::string> then = {std::string(R"({"wait":2.0,"tap":")") + row().moreGames + "\"}",
                                         "{\"wait\":0.5," + dragAway(20) + "}",
                                         R"({"wait":1.0,"tap":"galleryNode/crossbtn"})",
                                         "{\"wait\":2.5," + dragAway(30, false) + "}", R"({"wait":1.5,"quit":true})"};
  const scenario::Trace trace = run(script(tapAway(), then), 30);
  ASSERT_EQ(exitStatus(), 0) << trace.dump();
  const double opened = firstTime(trace, "popup", "name", "MoreAppPromotion");
  ASSERT_GT(opened, 0) << trace.dump();
  EXPECT_NEAR(setTime(trace, "MoreAppClick", false), opened, 0.05);
  const std::vector<double> hidden = timesOf(trace, "bridge.out", "text", R"({"calling_method_name":"hideAd"})");
  EXPECT_TRUE(std::any_of(hidden.begin(), hidden.end(), [&](double t) { return std::abs(t - opened) < 0.05; }));
  const double closed = setTime(trace, "MoreAppClick", true, opened);
  ASSERT_GT(closed, opened) << trace.dump();
  EXPECT_FALSE(heldBetween(opened, closed)) << "a tool was taken up under the gallery";
  EXPECT_TRUE(heldBetween(closed, 1e9)) << "no tool was taken up after the gallery closed";
}

// The back key over a held tool: the exit panel shuts the gate, the tool is let
// go at the first move under it, and nothing opens the gate again.
TEST_P(ActivityShell, TheExitPanelLetsGoOfTheHeldTool) {
  const scenario::Trace trace =
      run(script(dragAway(90), {R"({"wait":1.0,"key":"back"})", R"({"wait":3.5,"quit":true})"}), 30);
  ASSERT_EQ(exitStatus(), 0) << trace.dump();
  const double back = firstTime(trace, "anim", "name", "exitIn");
  ASSERT_GT(back, 0) << trace.dump();
  EXPECT_NEAR(setTime(trace, "touchState", false, back - 0.05), back, 0.05);
  EXPECT_LT(setTime(trace, "touchState", true, back), 0) << "the gate opened under the panel";
  EXPECT_TRUE(heldBetween(back - 0.2, back - 0.05)) << "no tool was held when the panel came";
  EXPECT_FALSE(heldBetween(back + 0.1, 1e9)) << "the tool was still held under the panel";
}

// Leaving a moment after a tool was let go, with its way home and its offer
// still to come: the next scene comes at the tap, and after it no action runs
// anywhere in the scene's tree, none of its animations starts and no looped
// sound plays.
struct Leave {
  ActivityRow row;
  const char* button;
};

void PrintTo(const Leave& leave, std::ostream* out) { *out << leave.row.name << " " << leave.button; }

class ActivityLeave : public InProcessGame, public ::testing::WithParamInterface<Leave> {};

TEST_P(ActivityLeave, NothingOfTheSceneRunsAfterwards) {
  const ActivityRow& row = GetParam().row;
  const bool home = std::string(GetParam().button) == "homeButton";
  const int number = row.def().number;
  const game::Activity rows[] = {{number, row.createScene},
                                 {game::nextActivity(number), &FollowingStandIn::createScene}};
  standIn(rows);
  // While the layer lives (until the fade to the next scene is over): its
  // running actions and whether its desk is closed.
  struct Look {
    double t;
    std::size_t actions;
    bool closed;
  };
  engine::Weak<game::ActivityScene> layer;
  std::vector<Look> looks;
  const auto watch = [&](double now) {
    if (game::ActivityScene* scene = runningActivity()) layer = scene;
    if (game::ActivityScene* scene = layer.get()) {
      looks.push_back({now, runningActions(*scene), scene->stageDesk().isClosed()});
    }
  };

  char drag[160];
  std::snprintf(drag, sizeof drag, R"("drag":{"from":"%s","to":[%g,%g],"moves":20})", row.tool, row.away.x,
                row.away.y);
  std::vector<std::string> lines = row.reach;
  lines.push_back("{" + row.start + "," + drag + "}");
  // The drag takes 0.67 s; its tool flies home in 0.3 s and is offered again 0.5 s after the let-go.
  lines.push_back(std::string(R"({"wait":1.3,"tap":")") + GetParam().button + "\"}");
  lines.push_back(R"({"wait":2.5,"quit":true})");
  const scenario::Trace trace =
      play({.firstScene = row.createScene,
            .script = lines,
            .seconds = 30,
            .everyFrame = bigBannerClosedAt(0.5, watch),
            .phoneFlow = true});
  ASSERT_EQ(exitStatus(), 0) << trace.dump();
  const scenario::Event* next = trace.find("scene", "name", home ? row.homeScene : "FollowingStandIn");
  ASSERT_TRUE(next) << trace.dump();
  const double left = next->t();

  std::vector<std::string> own;
  for (const scenario::Event* e : trace.all("anim")) {
    const std::string file = e->str("file");
    const bool popup = file.rfind("promotion/", 0) == 0 || file == "exitMenu.csb";
    if (e->t() < left && !popup) own.push_back(file);
  }
  for (const scenario::Event* e : trace.all("anim")) {
    if (e->t() > left) {
      EXPECT_EQ(std::count(own.begin(), own.end(), e->str("file")), 0) << e->text();
    }
  }
  for (const scenario::Event* e : trace.all("sound")) {
    if (e->t() > left) {
      EXPECT_FALSE(e->str("kind") == "effect" && e->boolean("loop")) << e->text();
    }
  }
  std::size_t looked = 0;
  for (const Look& look : looks) {
    if (look.t < left + 0.01) continue;
    ++looked;
    EXPECT_EQ(look.actions, 0u) << "actions still running at " << look.t;
    EXPECT_TRUE(look.closed) << look.t;
  }
  EXPECT_GT(looked, 5u) << "the layer was gone before it could be looked at";
}

std::vector<Leave> leaves() {
  std::vector<Leave> all;
  for (const ActivityRow& row : kRows) {
    all.push_back({row, "homeButton"});
    // A hidden next never leaves (NextWithoutTheFollowingActivityLeavesThePlayGoingOn).
    if (!row.def().buttons.nextHidden) all.push_back({row, "nextButton"});
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(Activities, ActivityShell, ::testing::ValuesIn(kRows), rowName);
INSTANTIATE_TEST_SUITE_P(Activities, ActivityLeave, ::testing::ValuesIn(leaves()),
                         [](const ::testing::TestParamInfo<Leave>& info) {
                           return std::string(info.param.row.name) + "_" + info.param.button;
                         });

}  // namespace
