// The level-complete popup, shown by stand-ins for the activities: each
// stand-in is an activity of a number that, once entered, puts up the popup
// with its number, as the face spa and the hand spa do at their end.
#include <string>

#include "engine/nodes/menu.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/foundation/LayerFactory.hpp"
#include "game/foundation/loadAd.hpp"
#include "game/scenes/Activities.hpp"
#include "game/scenes/LevelUp.hpp"
#include "game/foundation/SceneParts.hpp"
#include "in_process.hpp"
#include "script_lines.hpp"

namespace {

using namespace scenes;

// The number is a template argument because a row of activities holds a plain function pointer,
// which cannot carry a value of its own. Each number is thus a separate class with its own
// createScene. HideNext takes the popup's next button away, for the test of a hidden button.
template <int Number, bool HideNext = false>
class StandIn : public game::loadAd {
 public:
  static engine::Ptr<engine::Scene> createScene() { return game::createSceneWith<StandIn>(); }
  std::string_view className() const override { return name_; }
  bool init() {
    game::addSprite(*this, {"scenes/selection/bg.png", "background", {480, 320}, 0});
    return true;
  }
  void onEnterTransitionDidFinish() override {
    loadAd::onEnterTransitionDidFinish();
    engine::Ptr<game::LevelUp> popup = game::LevelUp::createLevelUp(nullptr, this, Number);
    // Hidden before the popup joins the scene, so the button is not visible at any moment of the
    // reveal.
    if (HideNext) engine::findNode(popup.get(), "next")->setVisible(false);
    addChild(popup, 20);
    popup->showLevel();
  }

 private:
  // A member because className returns a view of it: a string built inside className would be gone
  // before the caller read it. For Number 2 it is "Activity2", the name the tests look for in the
  // scene events.
  std::string name_ = "Activity" + std::to_string(Number);
};

// Activities 1 to 3; there is no 4.
const game::Activity kStandIns[] = {
    {1, &StandIn<1>::createScene}, {2, &StandIn<2>::createScene}, {3, &StandIn<3>::createScene}};

class LevelUpTest : public InProcessGame {
 protected:
  // The rows live at namespace scope, so the span handed over stays valid until the base's
  // TearDown withdraws it.
  void SetUp() override {
    InProcessGame::SetUp();
    standIn(kStandIns);
  }

  // The first stand-in puts the popup up on the first frame; its buttons answer 1.48 s later.
  static constexpr double kShown = 0.033;
  // 0.033 + 1.48 = 1.513 s. Taps meant to be ignored come before this, taps meant to count come
  // after it.
  static constexpr double kReady = kShown + 1.48;
};

// The taps at 0.5 and 1.4 s fall before kReady (1.513 s), the one at 1.7 s after it. The replay
// puts up a second popup with a reveal of its own, so the checks on the reveal ask for the first
// time of an event and not for how often it came.
TEST_F(LevelUpTest, RevealsForOneAndAHalfSecondsWithoutAnswering) {
  const scenario::Trace trace =
      play({.firstScene = &StandIn<1>::createScene,
            .script = {tap(0.5, "popupRoot/replay"), tap(1.4, "popupRoot/replay"), tap(1.7, "popupRoot/replay")},
            .seconds = 2.4});
  // firstTime gives -1 for an event that never came, so these checks fail on a missing event as
  // well as on a late one.
  EXPECT_NEAR(firstTime(trace, "anim", "name", "ToyRewardGiven"), kShown, 0.02) << trace.dump();
  EXPECT_NEAR(firstTime(trace, "sound", "file", "sounds/when-sparkles-drop.mp3"), kShown, 0.02);
  EXPECT_NEAR(firstTime(trace, "sound", "file", "sounds/congratulation.mp3"), kReady, 0.04);
  EXPECT_NEAR(firstTime(trace, "anim", "name", "TextAni"), kReady, 0.04);
  // Neither the click nor the replay before the buttons are ready; both after.
  EXPECT_EQ(timesOf(trace, "sound", "file", "sounds/selection.mp3").size(), 1u) << trace.dump();
  EXPECT_GT(firstTime(trace, "sound", "file", "sounds/selection.mp3"), kReady);
  EXPECT_TRUE(sameTimes(timesOf(trace, "scene", "name", "Activity1"), {0, 1.7})) << "the first entry and the replay";
}

struct Leave {
  const char* name;
  engine::Ptr<engine::Scene> (*from)();
  const char* button;
  const char* expected;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one LevelUpTest already has.
class LevelUpButtons : public LevelUpTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(LevelUpButtons, RunTheSceneOfTheirNumber) {
  const Leave& leave = GetParam();
  const scenario::Trace trace =
      play({.firstScene = leave.from, .script = {tap(2.0, std::string("popupRoot/") + leave.button)}, .seconds = 2.6});
  const std::vector<std::string> scenes = [&] {
    std::vector<std::string> names;
    for (const scenario::Event* e : trace.all("scene")) names.push_back(e->str("name"));
    return names;
  }();
  // Exactly the scene started from and the one the button led to. It is an ASSERT because
  // scenes[1] is read next.
  ASSERT_EQ(scenes.size(), 2u) << trace.dump();
  EXPECT_EQ(scenes[1], leave.expected);
}

// Next of three is left out, as no activity 4 exists; the test below covers it.
INSTANTIATE_TEST_SUITE_P(LevelUp, LevelUpButtons,
                         ::testing::Values(Leave{"ReplayOfOne", &StandIn<1>::createScene, "replay", "Activity1"},
                                           Leave{"NextOfOne", &StandIn<1>::createScene, "next", "Activity2"},
                                           Leave{"ReplayOfTwo", &StandIn<2>::createScene, "replay", "Activity2"},
                                           Leave{"NextOfTwo", &StandIn<2>::createScene, "next", "Activity3"},
                                           Leave{"HomeOfThree", &StandIn<3>::createScene, "home", "MainMenu"}),
                         [](const ::testing::TestParamInfo<Leave>& info) { return std::string(info.param.name); });

// Next on activity 3 asks for 4, which has no row, so only a log line follows and the scene stays.
// The replay at 2.5 s then shows that the failed next did not use up the popup's buttons.
TEST_F(LevelUpTest, ANextWithoutActivityKeepsThePopupAnswering) {
  const scenario::Trace trace = play({.firstScene = &StandIn<3>::createScene,
                                      .script = {tap(2.0, "popupRoot/next"), tap(2.5, "popupRoot/replay")},
                                      .seconds = 3.1});
  EXPECT_GE(firstTime(trace, "log", "text", "activity 4 is not available"), 2.0) << trace.dump();
  EXPECT_TRUE(sameTimes(timesOf(trace, "scene", "name", "Activity3"), {0, 2.5})) << "replay still answers";
}

TEST_F(LevelUpTest, AHiddenNextDoesNotAnswerButEveryTouchClicks) {
  const scenario::Trace trace =
      play({.firstScene = &StandIn<1, true>::createScene,
            .script = {tap(2.0, "popupRoot/next"), tapAt(2.3, 40, 600), tap(2.6, "popupRoot/home")},
            .seconds = 3.2});
  // One click for each of the three taps: the hidden next, a bare point of the screen, and home.
  // Only the last one may change the scene.
  EXPECT_EQ(timesOf(trace, "sound", "file", "sounds/selection.mp3").size(), 3u) << trace.dump();
  EXPECT_EQ(firstTime(trace, "scene", "name", "Activity2"), -1) << trace.dump();
  EXPECT_NEAR(firstTime(trace, "scene", "name", "MainMenu"), 2.6, 0.05);
}

// The popup of the face spa 2.5 s into its reveal, for docs/screenshots.
// Both girls stand beside the board in what they keep from the make-up and
// the dress-up, and hop with the cheer.
TEST_F(LevelUpTest, TheGirlsWearWhatTheyKeep) {
  // Written before play, since the popup reads what is kept while it is being made. SetUp has
  // already opened the settings in this test's own directory.
  game::write(game::keys::lookItem(3), 2);
  game::write(game::keys::outfitItem(1), 3);
  const scenario::Trace trace = play({.firstScene = &StandIn<1>::createScene, .seconds = 1.8});
  // One look event for the one make-up item kept; the outfit item adds none.
  ASSERT_EQ(trace.all("look").size(), 1u) << trace.dump();
  const scenario::Event& look = *trace.all("look").front();
  EXPECT_EQ(look.number("girl"), 1);
  EXPECT_EQ(look.number("category"), 3);
  EXPECT_EQ(look.number("item"), 2);
  EXPECT_EQ(look.t(), firstTime(trace, "popup", "name", "LevelUp")) << "as the popup is made";
  // Each kept item dresses two nodes. Item 2 of look category 3 gives lips and lips1 a picture
  // 2.png, and item 3 of outfit category 1 gives shirt and leftPent a 3.png.
  for (const auto& [node, file] : {std::pair{"lips", "MakeUp/3/Figure/2.png"}, {"lips1", "MakeUp/lipgirl1/Figure/2.png"},
                                  {"shirt", "DressUp/item_0/3.png"}, {"leftPent", "DressUp/pentLeftGirl1/3.png"}}) {
    const scenario::Event* picture = trace.find("texture", "node", node);
    ASSERT_NE(picture, nullptr) << node;
    EXPECT_EQ(picture->str("file"), file);
  }
  EXPECT_EQ(timesOf(trace, "texture", "file", "DressUp/item_4/3.png").size(), 0u) << "girl 2 keeps nothing";
  // Both girls' animations start when the buttons become ready, at 1.513 s, which the 1.8 s run
  // just takes in.
  EXPECT_TRUE(sameTimes(timesOf(trace, "anim", "file", "DressUpG1_1.csb"), {kReady})) << trace.dump();
  EXPECT_TRUE(sameTimes(timesOf(trace, "anim", "file", "DressUpG1_2.csb"), {kReady}));
}

TEST_F(LevelUpTest, Screenshots) {
  // In a look of their own, as a child leaves them.
  for (const auto& [category, item] : {std::pair{2, 4}, {3, 6}, {6, 9}, {7, 3}}) game::write(game::keys::lookItem(category), item);
  // Only the first pair is spelled out: it fixes the list's type, and the bare braces after it
  // convert to that.
  for (const auto& [category, item] : {std::pair{1, 5}, {5, 2}, {6, 4}}) game::write(game::keys::outfitItem(category), item);
  // The picture is taken about a second after the buttons are ready, and the run goes on for 0.2 s
  // after it.
  const scenario::Trace trace = play({.firstScene = &StandIn<1>::createScene,
                                      .script = {screenshot(2.5, "level-complete.png")},
                                      .seconds = 2.7});
  checkScreenshots(trace, {"level-complete.png"});
}

}  // namespace
