// The hand and foot spa, played in this process through the automation script:
// every stage from the selection card to the level-complete popup, the rub's
// fill, the buttons that leave the scene and the gallery that covers it.
#include <string>
#include <vector>

#include "engine/scene/director.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/scenes/GamePlaySceneSelection.hpp"
#include "game/scenes/handspa/GamePlaySceneHandSpa.hpp"
#include "in_process.hpp"
#include "script_lines.hpp"

namespace {

using namespace scenes;

// A script line that waits for an animation to start (none: for the line
// before to start), then acts.
struct Line {
  const char* after;
  double wait;
  std::string action;
};

std::string text(const Line& line) {
  char timing[96];
  if (*line.after) {
    std::snprintf(timing, sizeof timing, R"({"after":{"ev":"anim","name":"%s"},"wait":%.2f,)", line.after, line.wait);
  } else {
    std::snprintf(timing, sizeof timing, R"({"wait":%.2f,)", line.wait);
  }
  return timing + line.action + "}";
}

std::string rub(const char* tool, const char* zone, int moves = 260) {
  return std::string(R"("rub":{"from":")") + tool + R"(","on":")" + zone + R"(","moves":)" + std::to_string(moves) +
         "}";
}
std::string drag(const char* tool, const char* zone) {
  return std::string(R"("drag":{"from":")") + tool + R"(","to":")" + zone + R"(","moves":20})";
}
std::string tapOn(const char* node) { return std::string(R"("tap":")") + node + "\""; }

// One way through every stage, in the order of the stage table: each line waits
// for the animation that offers its stage.
const std::vector<Line> kEveryStage = {
    {"waxIn", 2.2, tapOn("waxBox")},
    {"waxBlink", 0.3, rub("waxBrush", "dummy")},
    {"stripBlink1", 0.3, drag("strip1", "dummyStrip")},
    {"stripBlink2", 0.3, drag("strip2", "dummyStrip")},
    {"stripBlink3", 0.3, drag("strip3", "dummyStrip")},
    {"stripBlink4", 0.3, drag("strip4", "dummyStrip")},
    {"change", 2.2, tapOn("strip1")},
    {"out1", 1.7, tapOn("strip2")},
    {"out2", 1.7, tapOn("strip3")},
    {"out3", 1.7, tapOn("strip4")},
    {"maskBlink", 0.3, rub("maskBrush", "dummy")},
    {"showerIn", 1.8, rub("shower", "dummy")},
    {"towel", 0.3, rub("towel", "dummy")},
    {"jugBlink", 0.3, drag("jug", "dummyStrip")},
    {"jugMove", 7.3, tapOn("working/done")},
    {"lotionBlink", 0.3, drag("lotionBottle", "dummyStrip")},
    {"handRub", 0.3, rub("handRub", "working/lotion")},
    {"nailBlink", 0.3, drag("nailCutter", "fillerDummy")},
    {"nailBlink2", 0.3, drag("nailCutter", "fillerDummy")},
    {"fillerBlink", 0.3, rub("filler", "fillerDummy")},
    {"nailPolsih", 0.3, rub("polisher", "fillerDummy")},
};

// The animations that offer a stage or play its work, in playing order.
const std::vector<std::string> kStoryAnimations = {
    "girl1In",    "waxIn",      "waxRub",     "waxBlink",   "waxGo",       "stripIn1",    "stripBlink1",
    "stripMove1", "stripIn2",   "stripBlink2", "stripMove2", "stripIn3",    "stripBlink3", "stripMove3",
    "stripIn4",   "stripBlink4", "stripMove4", "change",     "out1",        "out2",        "out3",
    "out4",       "maskIn",     "maskBlink",  "maskGo",     "showerIn",    "showerGo",    "towelIn",
    "towel",      "towelGo",    "girlGo",     "jugBlink",   "jugMove",     "footZoom",    "lotionIn",
    "lotionBlink", "lotionMove", "handRub",   "nailCutter", "nailBlink",   "nailMove1",   "nailBlink2",
    "nailMove2",  "fillerIn",   "fillerBlink", "polishIn",  "nailPolsih",  "ToyRewardGiven"};

constexpr double kFrame = 1.0 / 30;
constexpr const char* kRubSounds[] = {"sounds/tool/waxapply.mp3", "sounds/tool/shower.mp3", "sounds/tool/towel.mp3"};
constexpr const char* kDone = "sounds/completion.mp3";

bool isRubSound(const scenario::Event& e) {
  if (e.kind() != "sound" || !e.boolean("loop")) return false;
  for (const char* file : kRubSounds) {
    if (e.str("file") == file) return true;
  }
  return false;
}

// For each rub: the time from its first move over the zone (its looped sound
// starts) to the move that finished it (the completion sound).
std::vector<double> rubDurations(const scenario::Trace& trace) {
  std::vector<double> durations;
  double contact = -1;
  for (const scenario::Event& e : trace.events()) {
    if (contact < 0 && isRubSound(e)) contact = e.t();
    if (contact >= 0 && e.kind() == "sound" && e.str("file") == kDone) {
      durations.push_back(e.t() - contact);
      contact = -1;
    }
  }
  return durations;
}

std::vector<std::string> scriptOf(const std::vector<Line>& lines) {
  std::vector<std::string> script;
  for (const Line& line : lines) script.push_back(text(line));
  return script;
}

class HandSpa : public InProcessGame {
 protected:
  // The hand spa as the first scene; the big banner counts as closed from
  // half a second on, whenever a banner asks.
  scenario::Trace playHandSpa(std::vector<std::string> script, double seconds,
                              engine::Ptr<engine::Scene> (*first)() = &game::GamePlaySceneHandSpa::createScene) {
    return play({.firstScene = first, .script = std::move(script), .seconds = seconds, .everyFrame = [](double now) {
                   if (now >= 0.5 && !game::read(game::keys::BigBannerCross))
                     game::write(game::keys::BigBannerCross, true);
                 },
                 .phoneFlow = true});
  }

  // The lines of every stage before the one offered by the animation named.
  static std::vector<std::string> upTo(const char* offeredBy) {
    std::vector<Line> lines;
    for (const Line& line : kEveryStage) {
      if (std::string(line.after) == offeredBy) break;
      lines.push_back(line);
    }
    return scriptOf(lines);
  }
};

// The selection's card comes up after its 8 s introduction; the hand spa's
// introduction starts at its big-banner poll 2 s after entry and offers the
// wax box 7 s later.
TEST_F(HandSpa, PlaysFromTheSelectionCardThroughEveryStageToTheLevelCompletePopup) {
  std::vector<std::string> script = {tap(8.5, "select2")};
  for (const std::string& line : scriptOf(kEveryStage)) script.push_back(line);
  script.push_back(R"({"after":{"ev":"popup","name":"LevelUp"},"wait":1,"quit":true})");
  const scenario::Trace trace = playHandSpa(script, 400, &game::GamePlaySceneSelection::createScene);
  ASSERT_EQ(exitStatus(), 0) << trace.dump();
  EXPECT_TRUE(oneClickPerTap(trace)) << trace.dump();

  ASSERT_TRUE(trace.find("scene", "name", "GamePlaySceneHandSpa"));
  std::vector<std::string> story;
  for (const scenario::Event* e : trace.all("anim")) {
    const std::string name = e->str("name");
    if (std::find(kStoryAnimations.begin(), kStoryAnimations.end(), name) != kStoryAnimations.end() &&
        (story.empty() || story.back() != name)) {
      story.push_back(name);
    }
  }
  EXPECT_EQ(story, kStoryAnimations);
  EXPECT_TRUE(trace.find("popup", "name", "LevelUp"));

  // Seven rubs: wax, mask, shower, towel, hand, file, polish; each done on the
  // 251st move over its zone, 250 frames after the first.
  const std::vector<double> durations = rubDurations(trace);
  ASSERT_EQ(durations.size(), 7u) << trace.dump();
  for (double d : durations) EXPECT_NEAR(d, 250 * kFrame, 0.02);
}

// A rub let go halfway keeps its fill: the moves over the zone before the
// let-go and after the next pick add up to 250 before the finishing one. A rub
// tool moved about away from its zone makes no progress and plays no rub sound.
struct FirstGesture {
  const char* name;
  std::string gesture;
  bool touchesTheZone;
};

class HandSpaFill : public HandSpa, public ::testing::WithParamInterface<FirstGesture> {};

TEST_P(HandSpaFill, CountsOnlyMovesOverTheZoneAndOutlastsALetGo) {
  const FirstGesture& c = GetParam();
  std::vector<std::string> script = upTo("waxBlink");
  script.push_back(text({"waxBlink", 0.3, c.gesture}));
  script.push_back(text({"", 0.5, rub("waxBrush", "dummy", 300)}));
  script.push_back(R"({"wait":12,"quit":true})");
  const scenario::Trace trace = playHandSpa(script, 120);
  ASSERT_EQ(exitStatus(), 0) << trace.dump();
  const std::vector<double> starts = timesOf(trace, "sound", "file", "sounds/tool/waxapply.mp3");
  const double done = firstTime(trace, "sound", "file", kDone);
  ASSERT_EQ(starts.size(), c.touchesTheZone ? 2u : 1u) << trace.dump();
  ASSERT_GT(done, starts.back()) << trace.dump();
  double before = 0;  // time over the zone before the let-go, a frame a move
  if (c.touchesTheZone) {
    const std::vector<const scenario::Event*> stops =
        trace.where([&](const scenario::Event& e) { return e.kind() == "sound.stop" && e.t() > starts[0]; });
    ASSERT_FALSE(stops.empty());
    before = stops.front()->t() - starts[0];
    EXPECT_GT(before, 90 * kFrame);
  }
  EXPECT_NEAR(before + (done - starts.back()), 250 * kFrame, 0.02);
}

INSTANTIATE_TEST_SUITE_P(
    Wax, HandSpaFill,
    ::testing::Values(FirstGesture{"LetGoHalfway", rub("waxBrush", "dummy", 100), true},
                      FirstGesture{"NeverOverTheZone",
                                   R"("drag":{"path":[[840,119],[840,560],[200,560],[900,560]],"moves":300})", false}),
    [](const ::testing::TestParamInfo<FirstGesture>& info) { return std::string(info.param.name); });

// Index of the first trace line of this kind whose field reads value; -1 when none.
int lineOf(const scenario::Trace& trace, std::string_view kind, const char* field, std::string_view value) {
  const std::vector<scenario::Event>& events = trace.events();
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (events[i].kind() == kind && events[i].str(field) == value) return static_cast<int>(i);
  }
  return -1;
}

// Next leaves for the make-up at any stage, even while a stage's steps are on
// their way: nothing of the hand spa plays after it, not even the jug's looped
// pouring that was 0.2 s off.
struct NextAt {
  const char* name;
  const char* offeredBy;  // the stage whose lines are played first; "" for none
  std::string lastLine;   // then this, and next 0.1 s after it
};

class HandSpaNext : public HandSpa, public ::testing::WithParamInterface<NextAt> {};

TEST_P(HandSpaNext, LeadsToTheMakeUpAndNothingOfTheSceneRunsAfterIt) {
  const NextAt& c = GetParam();
  std::vector<std::string> script = *c.offeredBy ? upTo(c.offeredBy) : std::vector<std::string>{};
  script.push_back(c.lastLine);
  script.push_back(R"({"wait":0.1,"tap":"nextButton"})");
  script.push_back(R"({"wait":12,"quit":true})");
  const scenario::Trace trace = playHandSpa(script, 300);
  ASSERT_EQ(exitStatus(), 0) << trace.dump();
  const int makeUp = lineOf(trace, "scene", "name", "GamePlaySceneMakeUp");
  ASSERT_GE(makeUp, 0) << trace.dump();
  const double left = trace.events()[static_cast<std::size_t>(makeUp)].t();
  for (const scenario::Event* e : trace.all("anim")) {
    if (e->t() > left) {
      EXPECT_EQ(e->str("file").rfind("Level2", 0), std::string::npos) << e->text();
    }
  }
  for (const scenario::Event* e : trace.all("sound")) {
    if (e->t() > left) {
      EXPECT_EQ(e->str("file").find("sounds/tool/"), std::string::npos) << e->text();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stages, HandSpaNext,
    ::testing::Values(NextAt{"DuringTheIntroduction", "", R"({"at":4,"screenshot":"intro.png"})"},
                      NextAt{"WithTheWaxBrushOffered", "waxBlink", text({"waxBlink", 0.3, R"("tap":[480,600])"})},
                      NextAt{"WhileTheJugIsPoured", "jugBlink", text({"jugBlink", 0.3, drag("jug", "dummyStrip")})},
                      NextAt{"WithThePolishOffered", "nailPolsih", text({"nailPolsih", 0.3, R"("tap":[480,600])"})}),
    [](const ::testing::TestParamInfo<NextAt>& info) { return std::string(info.param.name); });

// A tool picked again while its let-go is on the way stays in the hand: the
// towel let go and picked 0.1 s later is neither folded away nor set waiting.
TEST_F(HandSpa, APickCancelsThePendingLetGo) {
  std::vector<std::string> script = upTo("towel");
  script.push_back(text({"towel", 0.3, R"("drag":{"from":"towel","to":[700,420],"moves":3})"}));
  script.push_back(R"({"wait":0.1,"drag":{"from":"towel","to":[700,460],"moves":30,"release":false}})");
  script.push_back(R"({"wait":1.5,"quit":true})");
  const scenario::Trace trace = playHandSpa(script, 200);
  ASSERT_EQ(exitStatus(), 0) << trace.dump();
  const std::vector<double> waits = timesOf(trace, "anim", "name", "towel");
  ASSERT_EQ(waits.size(), 1u) << "offered once, and not again after the quick pick: " << trace.dump();
  auto* layer = engine::nodeAs<game::GamePlaySceneHandSpa>(
      engine::Director::instance().runningScene()->children().front().get());
  ASSERT_TRUE(layer);
  EXPECT_TRUE(layer->stageCast().node("towelHeld")->isVisible());
  EXPECT_FALSE(layer->stageCast().node("towel")->isVisible());
}

// The pictures of the README: the salon as the first stage is offered, a strip
// pulled off, the mask on, the hand with the lotion, the nails polished, the
// popup. Each goes after the line of its stage, by time from that line's
// start, so the next stage's line still waits for its own animation.
TEST_F(HandSpa, Screenshots) {
  struct Shot {
    std::size_t afterStage;  // index in kEveryStage
    std::string line;
  };
  const Shot shots[] = {
      {0, R"({"wait":0,"screenshot":"handspa-salon.png"})"},
      {7, R"({"wait":0,"screenshot":"handspa-first-strip.png"})"},
      {9, R"({"wait":0.8,"screenshot":"handspa-strip.png"})"},
      {10, R"({"wait":7,"screenshot":"handspa-mask.png"})"},
      {12, R"({"wait":5,"screenshot":"handspa-towel.png"})"},
      {15, R"({"wait":3.5,"screenshot":"handspa-lotion.png"})"},
      {19, R"({"wait":5,"screenshot":"handspa-filing.png"})"},
      {20, R"({"after":{"ev":"sound","file":"sounds/completion.mp3"},"wait":0.8,"screenshot":"handspa-polished.png"})"},
  };
  // After the game's start-up, so that the sound is on as a player finds it; the
  // big banner is closed by its cross, so that it is gone from the pictures.
  std::vector<std::string> script = {kBannerCross};
  for (std::size_t i = 0; i < kEveryStage.size(); ++i) {
    script.push_back(text(kEveryStage[i]));
    for (const Shot& shot : shots) {
      if (shot.afterStage == i) script.push_back(shot.line);
    }
  }
  script.push_back(R"({"after":{"ev":"popup","name":"LevelUp"},"wait":2.5,"screenshot":"handspa-level-complete.png"})");
  script.push_back(R"({"wait":0.5,"quit":true})");
  const scenario::Trace trace =
      play({.firstScene = &game::GamePlaySceneHandSpa::createScene, .script = script, .seconds = 400,
            .afterStartUp = true, .phoneFlow = true});
  ASSERT_EQ(exitStatus(), 0) << trace.dump();
  checkScreenshots(trace, {"handspa-salon.png", "handspa-first-strip.png", "handspa-strip.png", "handspa-mask.png", "handspa-towel.png",
                           "handspa-lotion.png", "handspa-filing.png", "handspa-polished.png",
                           "handspa-level-complete.png"});
}

// The hand rub counts over the hand with its lotion; a rub let go half way
// and the tool picked again (here dragged off the hand) keeps the lotion as
// far as it was rubbed in, and the rub then finishes from there.
TEST_F(HandSpa, TheLotionRubbedHalfWayStaysSoAcrossARepickAndTheRubFinishesOnTheHand) {
  std::vector<std::string> script = upTo("handRub");
  script.push_back(text({"handRub", 0.3, rub("handRub", "working/lotion", 100)}));
  script.push_back(R"({"wait":5,"drag":{"from":"handRub","to":[760,520],"moves":5}})");
  script.push_back(R"({"wait":2,"rub":{"from":"handRub","on":"working/lotion","moves":200}})");
  script.push_back(R"({"after":{"ev":"anim","name":"nailCutter"},"wait":0.2,"quit":true})");
  // Followed from the moment the lotion is all poured on.
  bool poured = false;
  int lowest = 255, highestAfter = -1;
  const scenario::Trace trace =
      play({.firstScene = &game::GamePlaySceneHandSpa::createScene,
            .script = script,
            .seconds = 300,
            .everyFrame = bigBannerClosedAt(0.5, [&](double) {
              engine::Scene* scene = engine::Director::instance().runningScene();
              auto* spa = scene && !scene->children().empty()
                              ? dynamic_cast<game::GamePlaySceneHandSpa*>(scene->children().front().get())
                              : nullptr;
              const engine::Node* lotion = spa ? spa->stageDesk().cast().node("lotionLayer") : nullptr;
              if (!lotion) return;
              const int opacity = lotion->opacity();
              poured = poured || opacity == 255;
              if (!poured) return;
              if (lowest < 200) highestAfter = std::max(highestAfter, opacity);
              lowest = std::min(lowest, opacity);
            })});
  ASSERT_EQ(exitStatus(), 0) << trace.dump();
  EXPECT_TRUE(trace.find("anim", "name", "nailCutter")) << "the rub on the hand finished";
  EXPECT_LT(highestAfter, 200) << "the lotion came back after it was rubbed in";
}

// A strip can be taken while it still flies in: laid before it ever blinks.
TEST_F(HandSpa, AStripIsTakenWhileItFliesIn) {
  std::vector<std::string> script = upTo("stripBlink1");
  script.push_back(text({"stripIn1", 0.8, drag("strip1", "dummyStrip")}));
  script.push_back(R"({"after":{"ev":"anim","name":"stripMove1"},"wait":0.5,"quit":true})");
  const scenario::Trace trace = playHandSpa(script, 120);
  ASSERT_EQ(exitStatus(), 0) << trace.dump();
  const double laid = firstTime(trace, "anim", "name", "stripMove1") - firstTime(trace, "anim", "name", "stripIn1");
  EXPECT_GT(laid, 0.8);
  EXPECT_LT(laid, 1.5) << "the strip flies in for 1.5 s";
  EXPECT_EQ(firstTime(trace, "anim", "name", "stripBlink1"), -1) << "it was laid before its blink";
}

// The nail cutter is a thin picture (100 x 30): it is taken anywhere within
// 64 points of height about its middle, here 25 points above it.
TEST_F(HandSpa, AThinToolIsTakenWithinItsTouchArea) {
  std::vector<std::string> script = upTo("nailBlink");
  script.push_back(text({"nailBlink", 0.3, R"("drag":{"from":[817,170],"to":"fillerDummy","moves":20})"}));
  script.push_back(R"({"after":{"ev":"anim","name":"nailMove1"},"wait":0.2,"quit":true})");
  const scenario::Trace trace = playHandSpa(script, 250);
  ASSERT_EQ(exitStatus(), 0) << trace.dump();
}

// The foot soak with its done button up (the done tap that follows in the
// story would take the button away, so this picture has a run of its own).
TEST_F(HandSpa, SoakScreenshot) {
  std::vector<std::string> script = {kBannerCross};
  for (const std::string& line : upTo("jugMove")) script.push_back(line);
  script.push_back(R"({"after":{"ev":"anim","name":"jugMove"},"wait":7.2,"screenshot":"handspa-soak.png"})");
  script.push_back(R"({"wait":0.5,"quit":true})");
  const scenario::Trace trace =
      play({.firstScene = &game::GamePlaySceneHandSpa::createScene, .script = script, .seconds = 300,
            .afterStartUp = true, .phoneFlow = true});
  ASSERT_EQ(exitStatus(), 0) << trace.dump();
  checkScreenshots(trace, {"handspa-soak.png"});
}

// In the binary, on a fresh installation: from the menu through the second
// card into the salon, the wax box, and home.
TEST(HandSpaScenario, TheSecondCardLeadsToTheSalonAndHomeBack) {
  const scenario::Result run = scenario::play(
      {.script = {tap(4.5, "cookiesOkButton"), tap(5.0, "play"), kBannerCross, R"({"wait":1.8,"tap":"select2"})",
                  R"({"after":{"ev":"scene","name":"GamePlaySceneHandSpa"},"tap":[480,600]})", kBannerCross,
                  R"({"after":{"ev":"anim","name":"waxIn"},"wait":2.2,"tap":"waxBox"})",
                  R"({"after":{"ev":"anim","name":"waxBlink"},"wait":0.5,"tap":"homeButton"})",
                  R"({"after":{"ev":"scene","name":"MainMenu"},"wait":0.5,"quit":true})"},
       .seconds = 0,
       .args = {"--phone-flow"}});
  ASSERT_EQ(run.status, 0) << run.err << run.trace.dump();
  const scenario::Trace& trace = run.trace;
  EXPECT_EQ(sceneNames(trace), (std::vector<std::string>{"Policy", "Splash", "MainMenu", "GamePlaySceneSelection",
                                              "GamePlaySceneHandSpa", "MainMenu"}))
      << trace.dump();
  EXPECT_TRUE(trace.find("anim", "name", "waxRub"));
  EXPECT_TRUE(trace.find("anim", "name", "eyeBlink"));
}

}  // namespace
