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
#include "in_process.hpp"
#include "script_lines.hpp"

namespace {

using namespace scenes;

constexpr double kFrame = 1.0 / 30;

enum class Gesture { Rub, Drag };

// One stage as the player does it: once its tool is offered (its hint
// animation starts), the gesture from the tool to its area; what its finish
// plays; and, for a rub, its looped sound and how many frames pass from the
// move that first touches the area to the move that finishes it (one step per
// move). Names are the scene file's node names.
struct StagePlay {
  const char* offer;
  Gesture gesture;
  const char* tool;
  const char* area;
  int moves;
  const char* finishAnimation;
  const char* contactSound = nullptr;
  int framesToFinish = 0;
};

// A rising layer finishes on its 241st move (readings 0 to 240), a falling one
// on its 236th (readings 255 to 20).
constexpr int kRising = 240, kFalling = 235;

const StagePlay kStages[] = {
    {"btnAni0", Gesture::Rub, "btn0", "dummy0", 250, "ani1", "sounds/rubbing.mp3", kRising},
    {"btnAni1", Gesture::Rub, "btn1", "dummy0", 245, "ani1", "sounds/showerrun.mp3", kFalling},
    {"btnAni2", Gesture::Rub, "btn2", "dummy0", 245, "ani1", "sounds/towelrub.mp3", kFalling},
    {"btnAni3", Gesture::Rub, "btn3", "dummy1", 245, "ani1", "sounds/rubbing.mp3", kFalling},
    {"btnAni4", Gesture::Drag, "btn4", "dummy2", 20, "ScissorWorking"},
    {"btnAni5", Gesture::Drag, "btn5", "dummy3", 20, "CocumberApply"},
    {"itemAni0", Gesture::Drag, "rootNode/item0", "itemdummy0", 20, "ShampooDrop"},
    {"itemAni1", Gesture::Rub, "rootNode/item1", "itemdummy0", 245, "ani1", "sounds/showerrun.mp3", kFalling},
    {"itemAni2", Gesture::Drag, "rootNode/item2", "itemdummy0", 20, "StreamerApply"},
    {"itemAni3", Gesture::Drag, "rootNode/item3", "itemdummy1", 20, "darkCircleRemoveWorking"},
    {"itemAni", Gesture::Rub, "earBg/item0", "earBg/dust", 245, "ani1", "sounds/rubbing.mp3", kFalling},
};
// A gesture starts this long after its tool is offered.
constexpr double kReach = 0.2;
// The spa takes touches once its opening sound plays (the big banner closed).
const std::string kSpaOpen = R"({"ev":"sound","file":"sounds/kitchencleanstart.mp3"})";

std::string after(const std::string& event, double wait, const std::string& action) {
  char head[32];
  std::snprintf(head, sizeof head, "%.3f", wait);
  return R"({"after":)" + event + R"(,"wait":)" + head + "," + action + "}";
}

std::string anim(const char* name) { return std::string(R"({"ev":"anim","name":")") + name + "\"}"; }

std::string gestureAction(const StagePlay& stage) {
  char action[160];
  if (stage.gesture == Gesture::Rub) {
    std::snprintf(action, sizeof action, R"("rub":{"from":"%s","on":"%s","moves":%d})", stage.tool, stage.area,
                  stage.moves);
  } else {
    std::snprintf(action, sizeof action, R"("drag":{"from":"%s","to":"%s","moves":%d})", stage.tool, stage.area,
                  stage.moves);
  }
  return action;
}

// From the selection scene's first card, the gestures of the first count
// stages, each once its tool is offered; the first once the spa takes touches.
std::vector<std::string> stagesUpTo(std::size_t count) {
  std::vector<std::string> script = {
      after(R"({"ev":"sound","file":"sounds/game-mode-choose.mp3"})", 0.3, R"("tap":"select1")")};
  for (std::size_t i = 0; i < count; ++i) {
    script.push_back(after(i == 0 ? kSpaOpen : anim(kStages[i].offer), kReach, gestureAction(kStages[i])));
  }
  return script;
}

// The first event at or after from of this kind whose field (when given) reads
// value; null when none.
const scenario::Event* firstAfter(const scenario::Trace& trace, double from, std::string_view kind, const char* field,
                                  std::string_view value) {
  for (const scenario::Event* e : trace.all(kind)) {
    if (e->t() >= from - 1e-6 && (!field || e->str(field) == value)) return e;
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
                 },
                 .phoneFlow = true});
  }
};

TEST_F(SpaPlay, FromTheCardThroughElevenStagesToTheLevelCompletePopup) {
  std::vector<std::string> script = stagesUpTo(std::size(kStages));
  script.push_back(after(R"({"ev":"popup","name":"LevelUp"})", 0.5, R"("quit":true)"));
  const scenario::Trace trace = run(script, 200);
  const scenario::Event* open = firstAfter(trace, 0, "sound", "file", "sounds/kitchencleanstart.mp3");
  ASSERT_TRUE(open) << trace.dump();
  EXPECT_TRUE(oneClickPerTap(trace)) << trace.dump();
  EXPECT_EQ(trace.all("scene").back()->str("name"), "GamePlaySceneSpa");
  double previousFinish = open->t();
  for (const StagePlay& stage : kStages) {
    SCOPED_TRACE(stage.tool);
    const scenario::Event* offer = firstAfter(trace, previousFinish, "anim", "name", stage.offer);
    ASSERT_TRUE(offer || &stage == &kStages[0]) << trace.dump();
    const double start = (&stage == &kStages[0] ? open->t() : offer->t()) + kReach;
    const scenario::Event* finish = firstAfter(trace, start, "anim", "name", stage.finishAnimation);
    ASSERT_TRUE(finish) << trace.dump();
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
  // The cucumber slices and the eye patches settle with a soft sound as they land.
  EXPECT_TRUE(sameTimes(timesOf(trace, "sound", "file", "sounds/softpat.mp3"),
                        {firstTime(trace, "anim", "name", "CocumberApply") + 0.5,
                         firstTime(trace, "anim", "name", "darkCircleRemoveWorking") + 0.5}));
  const scenario::Event* popup = firstAfter(trace, previousFinish, "popup", "name", "LevelUp");
  ASSERT_TRUE(popup) << trace.dump();
  EXPECT_NEAR(popup->t(), previousFinish + 4.5, 0.05);
  EXPECT_TRUE(firstAfter(trace, previousFinish, "sound", "file", "sounds/congratulation.mp3"));
}

TEST_F(SpaPlay, AfterThePopupTheSceneTakesNoTouch) {
  std::vector<std::string> script = stagesUpTo(std::size(kStages));
  // More games, where home and next were, and where the cotton bud went,
  // before the popup's own buttons answer (1.48 s after it is shown).
  script.push_back(after(R"({"ev":"popup","name":"LevelUp"})", 0.3, R"("tap":"morefun")"));
  script.push_back(R"({"wait":0,"tap":[920,290]})");
  script.push_back(R"({"wait":0,"tap":[920,130]})");
  script.push_back(R"({"wait":0,"drag":{"from":[273.06,-70],"to":[514,342],"moves":10}})");
  script.push_back(R"({"wait":0.8,"quit":true})");
  std::vector<engine::Vec2> bud;
  const scenario::Trace trace = run(script, 200, true, [&](double) {
    if (game::GamePlaySceneSpa* spa = runningSpa()) bud.push_back(spa->stageDesk().cast().node("earTool")->position());
  });
  const scenario::Event* popup = firstAfter(trace, 0, "popup", "name", "LevelUp");
  ASSERT_TRUE(popup) << trace.dump();
  EXPECT_FALSE(firstAfter(trace, popup->t(), "anim", "name", "itemEmpty")) << trace.dump();
  EXPECT_FALSE(firstAfter(trace, popup->t(), "popup", "name", "MoreAppPromotion"));
  EXPECT_EQ(trace.all("scene").back()->str("name"), "GamePlaySceneSpa");
  ASSERT_GT(bud.size(), 40u);
  EXPECT_EQ(bud.back(), bud[bud.size() - 40]);
}

TEST_F(SpaPlay, ALetGoRubToolKeepsItsFadeAndContinuesFromThere) {
  const StagePlay& foam = kStages[0];
  std::vector<std::pair<double, int>> opacity;
  const scenario::Trace trace =
      run({stagesUpTo(0)[0], after(kSpaOpen, kReach, R"("rub":{"from":"btn0","on":"dummy0","moves":100})"),
           after(anim("btnAni0"), kReach, gestureAction(foam)), R"({"wait":9,"quit":true})"},
          60, true, [&](double now) {
            if (game::GamePlaySceneSpa* spa = runningSpa()) {
              opacity.emplace_back(now, spa->stageDesk().cast().node("firstGirlParts[0]")->opacity());
            }
          });
  const scenario::Event* contact1 = firstAfter(trace, 0, "sound", "file", foam.contactSound);
  ASSERT_TRUE(contact1) << trace.dump();
  const scenario::Event* letGo = firstAfter(trace, contact1->t(), "sound.stop", nullptr, "");
  const scenario::Event* hint = firstAfter(trace, contact1->t(), "anim", "name", "btnAni0");
  ASSERT_TRUE(letGo && hint) << trace.dump();
  const scenario::Event* contact2 = firstAfter(trace, hint->t(), "sound", "file", foam.contactSound);
  const scenario::Event* finish = firstAfter(trace, hint->t(), "anim", "name", "ani1");
  ASSERT_TRUE(contact2 && finish) << trace.dump();
  // Offered again half a second after the release, with its hint.
  EXPECT_NEAR(hint->t(), letGo->t() + 0.5, 0.05);
  // One step per move in contact up to the release, kept while the brush was away...
  int kept = -1;
  for (const auto& [t, value] : opacity) {
    if (t < contact2->t() - kFrame / 2) kept = value;
  }
  EXPECT_NEAR(kept, std::lround((letGo->t() - contact1->t()) / kFrame), 1);
  EXPECT_GT(kept, 90);
  // ...and the rub goes on from there.
  EXPECT_NEAR(finish->t() - contact2->t(), (kRising - kept) * kFrame, 0.01);
}

TEST_F(SpaPlay, NothingAnswersBeforeTheBigBannerClosesNorAToolNotYetOffered) {
  engine::Vec2 shower{-1, -1}, showerAtStart{-2, -2};
  // The brush is offered at 1 s but the banner is only seen closed at 2 s.
  const scenario::Trace trace = run({R"({"at":1.2,"rub":{"from":"btn0","on":"dummy0","moves":10}})",
                                     R"({"at":2.5,"rub":{"from":"btn1","on":"dummy0","moves":30}})"},
                                    4.0, false, [&](double) {
                                      game::GamePlaySceneSpa* spa = runningSpa();
                                      shower = spa->stageDesk().cast().node("toolButtons[1]")->position();
                                      if (showerAtStart.x < -1) showerAtStart = shower;
                                    });
  EXPECT_FALSE(firstAfter(trace, 0, "anim", "name", "btnEmpty0")) << trace.dump();
  EXPECT_FALSE(firstAfter(trace, 0, "anim", "name", "btnEmpty1"));
  EXPECT_FALSE(firstAfter(trace, 0, "sound", "file", "sounds/selection.mp3"));
  EXPECT_FALSE(firstAfter(trace, 0, "sound", "file", "sounds/rubbing.mp3"));
  EXPECT_FALSE(firstAfter(trace, 0, "sound", "file", "sounds/showerrun.mp3"));
  EXPECT_EQ(shower, showerAtStart);
}

TEST_F(SpaPlay, TheSixthTrayToolLetGoFliesToTheMiddleOfTheTray) {
  std::vector<std::string> script = stagesUpTo(5);
  script.push_back(after(anim("btnAni5"), kReach, R"("drag":{"from":"btn5","to":[700,250],"moves":10})"));
  script.push_back(R"({"wait":1.2,"quit":true})");
  std::vector<engine::Vec2> bowl;
  const scenario::Trace trace = run(script, 200, true, [&](double) {
    if (game::GamePlaySceneSpa* spa = runningSpa())
      bowl.push_back(spa->stageDesk().cast().node("toolButtons[5]")->position());
  });
  ASSERT_TRUE(firstAfter(trace, 0, "anim", "name", "btnEmpty5")) << trace.dump();
  ASSERT_FALSE(bowl.empty());
  EXPECT_NE(bowl.front(), (engine::Vec2{488.47, 70.7}));
  EXPECT_EQ(bowl.back(), (engine::Vec2{488.47, 70.7}));
}

// Pictures for docs/screenshots: the big banner closed by its cross (it
// answers from its first poll after the interstitial) as a
// player would, the first girl at the start, under foam and with cucumber
// slices, the second girl under the steamer, the ear close-up, the popup.
TEST_F(SpaPlay, Screenshots) {
  std::vector<std::string> script = {
      after(R"({"ev":"set","key":"BigBannerload","value":true})", 2.3, R"("tap":"cross")"),
      after(kSpaOpen, 0.1, R"("screenshot":"spa-start.png")")};
  const std::vector<std::pair<std::string, std::string>> shots = {
      {R"({"ev":"sound","file":"sounds/rubbing.mp3"})", R"(3.5,"screenshot":"spa-foam.png")"},
      {R"({"ev":"anim","name":"CocumberApply"})", R"(2,"screenshot":"spa-cucumbers.png")"},
      {R"({"ev":"anim","name":"StreamerRun"})", R"(2.5,"screenshot":"spa-steamer.png")"},
      {R"({"ev":"anim","name":"itemEmpty"})", R"(3,"screenshot":"spa-ear.png")"}};
  // The stage whose gesture each picture waits for.
  const std::size_t shotAfterStage[] = {0, 5, 8, 10};
  std::size_t shot = 0;
  for (std::size_t i = 0; i < std::size(kStages); ++i) {
    // The first follows the start picture, taken once the spa takes touches.
    script.push_back(i == 0 ? R"({"wait":0.1,)" + gestureAction(kStages[i]) + "}"
                            : after(anim(kStages[i].offer), kReach, gestureAction(kStages[i])));
    if (shot < shots.size() && shotAfterStage[shot] == i) {
      script.push_back(R"({"after":)" + shots[shot].first + R"(,"wait":)" + shots[shot].second + "}");
      ++shot;
    }
  }
  script.push_back(after(R"({"ev":"popup","name":"LevelUp"})", 2.5, R"("screenshot":"spa-complete.png")"));
  script.push_back(R"({"wait":0.2,"quit":true})");
  const scenario::Trace trace =
      play({.firstScene = &game::GamePlaySceneSpa::createScene, .script = script, .seconds = 200, .phoneFlow = true});
  checkScreenshots(trace, {"spa-start.png", "spa-foam.png", "spa-cucumbers.png", "spa-steamer.png", "spa-ear.png",
                           "spa-complete.png"});
}

}  // namespace
