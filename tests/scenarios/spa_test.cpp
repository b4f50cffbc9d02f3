// The face spa, played in this process: from the selection scene's first card
// through the eleven stages to the level-complete popup, and the ways out of it.
// The big banners count as closed as soon as they are up, so the spa takes
// touches from 2 s after it is entered.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/director.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/scenes/GamePlaySceneSelection.hpp"
#include "game/scenes/spa/GamePlaySceneSpa.hpp"
#include "game/scenes/spa/SpaStages.hpp"
#include "game/scenes/stage/StageChecks.hpp"
#include "in_process.hpp"
#include "script_lines.hpp"

namespace {

using namespace scenes;

constexpr double kFrame = 1.0 / 30;

struct Point {
  double x, y;
};

enum class Gesture { Rub, Drag };

// One stage as the player does it: the gesture from the tool to its area,
// when it starts (seconds after the first stage's), what its finish plays,
// and, for a rub, its looped sound and how many frames pass from the move that
// first touches the area to the move that finishes it (one step per move).
struct StagePlay {
  const char* tool;
  Gesture gesture;
  Point from, to;
  int moves;
  double start;
  const char* finishAnimation;
  const char* contactSound = nullptr;
  int framesToFinish = 0;
};

// A rising layer finishes on its 241st move (readings 0 to 240), a falling one
// on its 236th (readings 255 to 20).
constexpr int kRising = 240, kFalling = 235;

const StagePlay kStages[] = {
    {"foam brush", Gesture::Rub, {170, 72}, {430, 410}, 250, 0, "ani1", "sounds/rubbing.mp3", kRising},
    {"shower", Gesture::Rub, {290, 72}, {430, 410}, 245, 11, "ani1", "sounds/showerrun.mp3", kFalling},
    {"towel", Gesture::Rub, {405, 70}, {430, 410}, 245, 22, "ani1", "sounds/towelrub.mp3", kFalling},
    {"cream", Gesture::Rub, {520, 70}, {430, 400}, 245, 33, "ani1", "sounds/rubbing.mp3", kFalling},
    {"scissors", Gesture::Drag, {635, 72}, {430, 465}, 20, 44, "ScissorWorking"},
    {"cucumbers", Gesture::Drag, {488.47, 70.7}, {430, 398}, 20, 56, "CocumberApply"},
    {"shampoo", Gesture::Drag, {160, 77}, {430, 495}, 20, 69, "ShampooDrop"},
    {"hair shower", Gesture::Rub, {272.98, 76.96}, {430, 495}, 245, 77, "ani1", "sounds/showerrun.mp3", kFalling},
    {"steamer", Gesture::Drag, {395, 80}, {430, 495}, 20, 88, "StreamerApply"},
    {"eye patches", Gesture::Drag, {520, 77}, {430, 372}, 20, 97, "darkCircleRemoveWorking"},
    {"cotton bud", Gesture::Rub, {273.06, 96.59}, {514, 342}, 245, 107, "ani1", "sounds/rubbing.mp3", kFalling},
};
// From the selection scene: the card at 8.5 s, the spa's touches from 10.47 s.
constexpr double kCard = 8.5;
constexpr double kFirstStage = 11.0;
// The last stage's steps end 4.5 s after it finishes.
constexpr double kPopup = kFirstStage + 107 + 8.2 + 4.5;

std::string rub(double at, Point from, Point on, int moves) {
  char line[160];
  std::snprintf(line, sizeof line, R"({"at":%.3f,"rub":{"from":[%g,%g],"on":[%g,%g],"moves":%d}})", at, from.x, from.y,
                on.x, on.y, moves);
  return line;
}

std::string drag(double at, Point from, Point to, int moves, bool release = true) {
  char line[180];
  std::snprintf(line, sizeof line, R"({"at":%.3f,"drag":{"path":[[%g,%g],[%g,%g]],"moves":%d,"release":%s}})", at,
                from.x, from.y, to.x, to.y, moves, release ? "true" : "false");
  return line;
}

std::string gesture(const StagePlay& stage, double at) {
  return stage.gesture == Gesture::Rub ? rub(at, stage.from, stage.to, stage.moves)
                                       : drag(at, stage.from, stage.to, stage.moves);
}

// The gestures of the first count stages, in order.
std::vector<std::string> stagesUpTo(std::size_t count) {
  std::vector<std::string> script = {tap(kCard, "select1")};
  for (std::size_t i = 0; i < count; ++i) script.push_back(gesture(kStages[i], kFirstStage + kStages[i].start));
  return script;
}

// The first event at or after from of this kind whose field reads value; null when none.
const scenario::Event* firstAfter(const scenario::Trace& trace, double from, std::string_view kind, const char* field,
                                  std::string_view value) {
  for (const scenario::Event* e : trace.all(kind)) {
    if (e->t() >= from - 1e-6 && e->str(field) == value) return e;
  }
  return nullptr;
}

game::GamePlaySceneSpa* runningSpa() {
  engine::Scene* scene = engine::Director::instance().runningScene();
  if (!scene || scene->children().empty()) return nullptr;
  return dynamic_cast<game::GamePlaySceneSpa*>(scene->children().front().get());
}

class SpaPlay : public InProcessGame {
 protected:
  // From the selection scene, or from the spa itself as the first scene.
  scenario::Trace run(std::vector<std::string> script, double seconds, bool fromSelection = true,
                      std::function<void(double)> everyFrame = {}) {
    return play({.firstScene =
                     fromSelection ? &game::GamePlaySceneSelection::createScene : &game::GamePlaySceneSpa::createScene,
                 .script = std::move(script),
                 .seconds = seconds,
                 .everyFrame = [everyFrame](double now) {
                   if (now >= 0.5 && !game::read(game::keys::BigBannerCross))
                     game::write(game::keys::BigBannerCross, true);
                   if (everyFrame) everyFrame(now);
                 }});
  }
};

TEST_F(SpaPlay, EveryNodeAndAnimationTheStagesNameIsInTheScene) {
  run({}, 0.2, false);
  const game::GamePlaySceneSpa* spa = runningSpa();
  ASSERT_TRUE(spa);
  const game::StageCast& cast = spa->stageDesk().cast();
  std::vector<std::string> missing = game::missingInCast(game::spa::stages(), cast);
  for (game::Steps steps : {game::spa::openingSteps(), game::spa::cheerSteps(), game::spa::reactionCheerSteps(0),
                            game::spa::reactionCheerSteps(1)}) {
    for (std::string& problem : game::missingInCast(steps, cast)) missing.push_back(std::move(problem));
  }
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

TEST_F(SpaPlay, FromTheCardThroughElevenStagesToTheLevelCompletePopup) {
  const scenario::Trace trace = run(stagesUpTo(std::size(kStages)), kPopup + 1);
  ASSERT_TRUE(firstAfter(trace, kCard, "scene", "name", "GamePlaySceneSpa")) << trace.dump();
  double previousFinish = 0;
  for (const StagePlay& stage : kStages) {
    SCOPED_TRACE(stage.tool);
    const double start = kFirstStage + stage.start;
    const scenario::Event* finish = firstAfter(trace, start, "anim", "name", stage.finishAnimation);
    ASSERT_TRUE(finish) << trace.dump();
    EXPECT_GT(finish->t(), previousFinish);
    if (stage.gesture == Gesture::Drag) {
      // Done on the move that reaches the area, before the drag is over.
      EXPECT_LT(finish->t(), start + (stage.moves + 1) * kFrame);
    } else {
      const scenario::Event* contact = firstAfter(trace, start, "sound", "file", stage.contactSound);
      ASSERT_TRUE(contact);
      EXPECT_TRUE(contact->boolean("loop"));
      EXPECT_NEAR(finish->t() - contact->t(), stage.framesToFinish * kFrame, 0.01);
    }
    previousFinish = finish->t();
  }
  const scenario::Event* popup = firstAfter(trace, previousFinish, "popup", "name", "LevelUp");
  ASSERT_TRUE(popup) << trace.dump();
  EXPECT_NEAR(popup->t(), previousFinish + 4.5, 0.05);
  EXPECT_TRUE(firstAfter(trace, previousFinish, "sound", "file", "sounds/congratulation.mp3"));
}

TEST_F(SpaPlay, AfterThePopupTheSceneTakesNoTouch) {
  std::vector<std::string> script = stagesUpTo(std::size(kStages));
  // More games, where home and next were, and the cotton bud gone below the
  // screen, before the popup's own buttons answer (1.48 s after it is shown).
  const Point gone{273.06, -80};
  script.push_back(tap(kPopup + 0.3, "morefun"));
  for (const Point p : {Point{920, 290}, Point{920, 130}, gone}) script.push_back(tapAt(kPopup + 0.3, p.x, p.y));
  script.push_back(drag(kPopup + 0.5, {gone.x, 5}, {514, 342}, 10));
  engine::Vec2 budBefore, bud;
  const scenario::Trace trace = run(script, kPopup + 1.2, true, [&](double now) {
    game::GamePlaySceneSpa* spa = runningSpa();
    if (!spa) return;
    bud = spa->stageDesk().cast().node("earTool")->position();
    if (now < kPopup + 0.25) budBefore = bud;
  });
  const scenario::Event* popup = firstAfter(trace, kPopup - 0.5, "popup", "name", "LevelUp");
  ASSERT_TRUE(popup) << trace.dump();
  ASSERT_LT(popup->t(), kPopup + 0.3);
  EXPECT_FALSE(firstAfter(trace, kPopup, "anim", "name", "itemEmpty")) << trace.dump();
  EXPECT_FALSE(firstAfter(trace, kPopup, "popup", "name", "MoreAppPromotion"));
  EXPECT_EQ(trace.all("scene").back()->str("name"), "GamePlaySceneSpa");
  EXPECT_EQ(bud, budBefore);
}

TEST_F(SpaPlay, ALetGoRubToolKeepsItsFadeAndContinuesFromThere) {
  const StagePlay& foam = kStages[0];
  const double second = kFirstStage + 6;
  int foamAfterLetGo = -1;
  const scenario::Trace trace =
      run({tap(kCard, "select1"), rub(kFirstStage, foam.from, foam.to, 100), rub(second, foam.from, foam.to, 250)},
          second + 10, true, [&](double now) {
            if (std::abs(now - (second - 0.5)) < kFrame / 2) {
              foamAfterLetGo = runningSpa()->stageDesk().cast().node("firstGirlParts[0]")->opacity();
            }
          });
  const scenario::Event* contact1 = firstAfter(trace, kFirstStage, "sound", "file", foam.contactSound);
  const scenario::Event* letGo = nullptr;
  for (const scenario::Event* e : trace.all("sound.stop")) {
    if (!letGo && e->t() > kFirstStage) letGo = e;
  }
  const scenario::Event* contact2 = firstAfter(trace, second, "sound", "file", foam.contactSound);
  const scenario::Event* finish = firstAfter(trace, second, "anim", "name", "ani1");
  ASSERT_TRUE(contact1 && letGo && contact2 && finish) << trace.dump();
  // One step per move in contact up to the release, kept while the brush was away.
  const int firstMoves = static_cast<int>(std::lround((letGo->t() - contact1->t()) / kFrame));
  EXPECT_NEAR(foamAfterLetGo, firstMoves, 1);
  EXPECT_GT(foamAfterLetGo, 90);
  EXPECT_NEAR(finish->t() - contact2->t(), (kRising - foamAfterLetGo) * kFrame, 0.01);
  // Offered again half a second after the release, with its hint.
  const scenario::Event* hint = firstAfter(trace, letGo->t(), "anim", "name", "btnAni0");
  ASSERT_TRUE(hint);
  EXPECT_NEAR(hint->t(), letGo->t() + 0.5, 0.05);
}

TEST_F(SpaPlay, NothingAnswersBeforeTheBigBannerClosesNorAToolNotYetOffered) {
  const StagePlay& foam = kStages[0];
  const StagePlay& shower = kStages[1];
  int showerMoved = -1;
  // The brush is offered at 1 s but the banner is only seen closed at 2 s.
  const scenario::Trace trace =
      run({rub(1.2, foam.from, foam.to, 10), rub(2.5, shower.from, shower.to, 30)}, 4.0, false, [&](double now) {
        if (std::abs(now - 3.9) < kFrame / 2) {
          const engine::Vec2 at = runningSpa()->stageDesk().cast().node("toolButtons[1]")->position();
          showerMoved = at.x != shower.from.x || at.y != shower.from.y;
        }
      });
  EXPECT_FALSE(firstAfter(trace, 0, "anim", "name", "btnEmpty0")) << trace.dump();
  EXPECT_FALSE(firstAfter(trace, 0, "anim", "name", "btnEmpty1"));
  EXPECT_FALSE(firstAfter(trace, 0, "sound", "file", "sounds/selection.mp3"));
  EXPECT_FALSE(firstAfter(trace, 0, "sound", "file", foam.contactSound));
  EXPECT_FALSE(firstAfter(trace, 0, "sound", "file", shower.contactSound));
  EXPECT_EQ(showerMoved, 0);
}

// Home and next between the first stage's cheer (touches back) and the offer
// of the second tool 2 s later: the scene goes, and its pending offer with it.
struct Exit {
  const char* button;
  const char* scene;
};

class SpaExits : public SpaPlay, public ::testing::WithParamInterface<Exit> {};

TEST_P(SpaExits, LeaveMidStageAndNothingOfTheSceneRunsAfterwards) {
  const double tapAtTime = kFirstStage + 10.0;
  const scenario::Trace trace =
      run({tap(kCard, "select1"), gesture(kStages[0], kFirstStage), tap(tapAtTime, GetParam().button)}, tapAtTime + 4);
  const scenario::Event* finish = firstAfter(trace, kFirstStage, "anim", "name", "ani1");
  ASSERT_TRUE(finish) << trace.dump();
  ASSERT_LT(finish->t() + 0.5, tapAtTime);
  ASSERT_GT(finish->t() + 2.5, tapAtTime);
  const scenario::Event* next = firstAfter(trace, tapAtTime, "scene", "name", GetParam().scene);
  ASSERT_TRUE(next) << trace.dump();
  EXPECT_NEAR(next->t(), tapAtTime, 0.05);
  EXPECT_FALSE(firstAfter(trace, tapAtTime, "anim", "name", "btnAni1"));
  EXPECT_FALSE(firstAfter(trace, tapAtTime, "anim", "file", "SpaGirl1Working.csb"));
  EXPECT_FALSE(firstAfter(trace, tapAtTime, "sound", "file", "sounds/SpaExp/0.mp3"));
  EXPECT_EQ(timesOf(trace, "scene", "name", GetParam().scene).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Spa, SpaExits,
                         ::testing::Values(Exit{"homeButton", "MainMenu"}, Exit{"nextButton", "GamePlaySceneHandSpa"}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(SpaPlay, NextWithoutTheHandSpaLogsAndTheSceneGoesOn) {
  const game::Activity spaOnly[] = {{1, &game::GamePlaySceneSpa::createScene}};
  standIn(spaOnly);
  const scenario::Trace trace = run({tap(3.0, "nextButton"), gesture(kStages[0], 3.3)}, 12, false);
  EXPECT_GE(firstTime(trace, "log", "text", "activity 2 is not available"), 3.0) << trace.dump();
  EXPECT_EQ(trace.all("scene").size(), 1u);
  EXPECT_TRUE(firstAfter(trace, 3.3, "anim", "name", "ani1"));
}

TEST_F(SpaPlay, TheSixthTrayToolLetGoFliesToTheMiddleOfTheTray) {
  std::vector<std::string> script = stagesUpTo(5);
  const double letGo = kFirstStage + kStages[5].start;
  script.push_back(drag(letGo, {488.47, 70.7}, {700, 250}, 10));
  engine::Vec2 home{-1, -1}, loaded{-1, -1};
  const scenario::Trace trace = run(script, letGo + 1.5, true, [&](double now) {
    game::GamePlaySceneSpa* spa = runningSpa();
    if (!spa) return;
    const engine::Node* bowl = spa->stageDesk().cast().node("toolButtons[5]");
    if (loaded.x < 0) loaded = bowl->position();
    if (std::abs(now - (letGo + 1.2)) < kFrame / 2) home = bowl->position();
  });
  ASSERT_TRUE(firstAfter(trace, letGo, "anim", "name", "btnEmpty5")) << trace.dump();
  EXPECT_NE(loaded.x, 488.47);
  EXPECT_NEAR(home.x, 488.47, 1e-9);
  EXPECT_NEAR(home.y, 70.7, 1e-9);
}

}  // namespace
