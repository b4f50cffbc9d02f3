// The hand and foot spa, played in this process through the automation script:
// every stage from the selection card to the level-complete popup, the rub's
// fill, the buttons that leave the scene and the gallery that covers it.
#include <string>
#include <vector>

#include "engine/scene/director.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/scenes/GamePlaySceneSelection.hpp"
#include "game/scenes/handspa/GamePlaySceneHandSpa.hpp"
#include "game/scenes/handspa/HandSpaStages.hpp"
#include "game/scenes/stage/StageChecks.hpp"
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
    {"handRub", 0.3, rub("handRub", "dummy")},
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
                 }});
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

TEST_F(HandSpa, EveryRowNamesNodesAndAnimationsOfTheBuiltScene) {
  playHandSpa({}, 0.5);
  auto* layer = engine::nodeAs<game::GamePlaySceneHandSpa>(
      engine::Director::instance().runningScene()->children().front().get());
  ASSERT_TRUE(layer);
  EXPECT_EQ(game::missingInCast(game::handspa::stages(), layer->stageCast()), std::vector<std::string>{});
  EXPECT_EQ(game::missingInCast(game::handspa::introduction(), layer->stageCast()), std::vector<std::string>{});
  EXPECT_EQ(game::missingInCast(game::handspa::cheer(), layer->stageCast()), std::vector<std::string>{});
}

// A rub let go halfway keeps its fill: the moves over the zone before the
// let-go and after the next pick add up to 250 before the finishing one. A rub
// tool moved about away from its zone makes no progress and plays no rub sound.
TEST_F(HandSpa, TheFillCountsOnlyMovesOverTheZoneAndOutlastsALetGo) {
  struct Case {
    const char* name;
    std::string firstGesture;
    bool touchesTheZone;
  };
  const Case cases[] = {
      {"let go halfway", rub("waxBrush", "dummy", 100), true},
      {"never over the zone", R"("drag":{"path":[[840,119],[840,560],[200,560],[900,560]],"moves":300})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> script = upTo("waxBlink");
    script.push_back(text({"waxBlink", 0.3, c.firstGesture}));
    script.push_back(text({"", 0.5, rub("waxBrush", "dummy", 300)}));
    script.push_back(R"({"wait":12,"quit":true})");
    const scenario::Trace trace = playHandSpa(script, 120);
    ASSERT_EQ(exitStatus(), 0) << trace.dump();
    const std::vector<double> starts = timesOf(trace, "sound", "file", "sounds/tool/waxapply.mp3");
    const double done = firstTime(trace, "sound", "file", kDone);
    ASSERT_EQ(starts.size(), c.touchesTheZone ? 2u : 1u) << trace.dump();
    ASSERT_GT(done, starts.back());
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
}

}  // namespace
