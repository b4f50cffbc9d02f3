// The activity selection scene: in this process, where a test can stand in for
// the big banner and the activities, and in the binary, reached from the menu.
#include <filesystem>
#include <fstream>
#include <string>

#include "game/foundation/SettingsKeys.hpp"
#include "game/foundation/LayerFactory.hpp"
#include "game/foundation/loadAd.hpp"
#include "game/scenes/Activities.hpp"
#include "game/scenes/GamePlaySceneSelection.hpp"
#include "in_process.hpp"
#include "script_lines.hpp"

namespace {

using namespace scenes;

template <int Number>
class Activity : public game::loadAd {
 public:
  static engine::Ptr<engine::Scene> createScene() { return game::createSceneWith<Activity>(); }
  std::string_view className() const override { return name_; }
  bool init() { return true; }

 private:
  std::string name_ = "Activity" + std::to_string(Number);
};

const game::Activity kStandIns[] = {{1, &Activity<1>::createScene},
                                    {2, &Activity<2>::createScene},
                                    {3, &Activity<3>::createScene},
                                    {4, &Activity<4>::createScene}};
const game::Activity kAllButThree[] = {kStandIns[0], kStandIns[1], kStandIns[3]};

// The selection scene is the first scene; the big banner counts as closed
// half a second in, so touches count from its next poll, 2 s after entry.
class SelectionCards : public InProcessGame, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    InProcessGame::SetUp();
    standIn(kStandIns);
  }

  scenario::Trace choose(std::vector<std::string> script, double seconds) {
    return play({.firstScene = &game::GamePlaySceneSelection::createScene,
                 .script = std::move(script),
                 .seconds = seconds,
                 .everyFrame = [](double now) {
                   if (now >= 0.5 && !game::read(game::keys::BigBannerCross))
                     game::write(game::keys::BigBannerCross, true);
                 },
                 .phoneFlow = true});
  }
};

// The introduction ends 8 s after the scene came up, on the first frame.
constexpr double kIntroEnd = 8.033;

TEST_P(SelectionCards, AnswerOnlyOnceTheIntroductionHasEnded) {
  const int card = GetParam();
  const std::string name = "select" + std::to_string(card);
  const scenario::Trace trace = choose({tap(3.0, name), tap(7.9, name), tap(8.2, name)}, 8.6);
  EXPECT_NEAR(firstTime(trace, "sound", "file", "sounds/game-mode-choose.mp3"), kIntroEnd, 0.04) << trace.dump();
  const std::vector<const scenario::Event*> scenes = trace.all("scene");
  ASSERT_EQ(scenes.size(), 2u) << trace.dump();
  EXPECT_EQ(scenes[1]->str("name"), "Activity" + std::to_string(card));
  EXPECT_NEAR(scenes[1]->t(), 8.2, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Selection, SelectionCards, ::testing::Values(1, 2, 3, 4));

TEST_F(SelectionCards, ACardWithoutActivityLeavesTheSceneAnswering) {
  standIn(kAllButThree);
  const scenario::Trace trace = choose({tap(8.5, "select3"), tap(8.9, "homeButton")}, 9.4);
  EXPECT_GE(firstTime(trace, "log", "text", "activity 3 is not available"), 8.5) << trace.dump();
  EXPECT_NEAR(firstTime(trace, "scene", "name", "MainMenu"), 8.9, 0.05);
}

TEST_F(SelectionCards, MoreGamesHidesTheBannerAndTouchesWaitForTheGallery) {
  const scenario::Trace trace = choose({tap(3.0, "moreGamesButton"), tap(3.5, "homeButton"),
                                        tap(4.0, "galleryNode/crossbtn"), tap(4.6, "homeButton"),
                                        tap(5.3, "homeButton")},
                                       5.6);
  EXPECT_NEAR(setTime(trace, "MoreAppClick", false), 3.0, 0.05) << trace.dump();
  const std::vector<double> hidden = timesOf(trace, "bridge.out", "text", R"({"calling_method_name":"hideAd"})");
  ASSERT_FALSE(hidden.empty());
  EXPECT_NEAR(hidden.back(), 3.0, 0.05);
  EXPECT_NEAR(firstTime(trace, "popup", "name", "MoreAppPromotion"), 3.0, 0.05);
  EXPECT_NEAR(setTime(trace, "MoreAppClick", true), 4.0, 0.05);
  // The scene looks again 2 s after the more-games touch: home answers from then on.
  EXPECT_TRUE(sameTimes(timesOf(trace, "scene", "name", "MainMenu"), {5.3})) << trace.dump();
}

// The big banner's cross and each gallery's take them away: every tap clicks
// once, and nothing of them stays behind.
TEST_F(SelectionCards, GalleriesOpenedAgainAndAgainLeaveNothingBehind) {
  constexpr int kOpenings = 30;
  constexpr double kFirst = 10;
  std::vector<std::string> script = {kBannerCross};
  for (int i = 0; i < kOpenings; ++i) {
    script.push_back(tap(kFirst + 2.5 * i, "moreGamesButton"));
    script.push_back(tap(kFirst + 1 + 2.5 * i, "galleryNode/crossbtn"));
  }
  const scenario::Trace trace = choose(std::move(script), kFirst + 2.5 * kOpenings);
  EXPECT_EQ(nodesOfClass("BigBannerPromotion"), 0);
  EXPECT_EQ(timesOf(trace, "popup", "name", "MoreAppPromotion").size(), std::size_t(kOpenings));
  EXPECT_EQ(timesOf(trace, "sound", "file", "sounds/selection.mp3").size(), std::size_t(1 + 2 * kOpenings))
      << trace.dump();
  EXPECT_EQ(nodesOfClass("MoreAppPromotion"), 0);
}

// In the binary, on a fresh installation: the notice's OK, then play; the
// selection comes up 1.5 s later. Its interstitial screen ends 6.2 s after that
// and the big banner, which polls every 2 s, answers from 8 s on.
constexpr double kPlay = 5.0;
constexpr double kSelection = kPlay + 1.5;
constexpr double kBannerReady = kSelection + 8.0;

TEST(SelectionScenario, NothingAnswersUntilTheBigBannerIsClosed) {
  const scenario::Result run =
      scenario::play({.script = {tap(4.5, "cookiesOkButton"), tap(kPlay, "play"), tap(kSelection + 2.5, "homeButton"),
                                 tap(kBannerReady + 0.6, "select1"), tap(kBannerReady + 0.6, "homeButton"),
                                 tap(kBannerReady + 1.0, "bannerNode/cross"), tap(kBannerReady + 3.2, "homeButton")},
                      .seconds = kBannerReady + 3.6,
                      .args = {"--phone-flow"}});
  ASSERT_EQ(run.status, 0) << run.err;
  const scenario::Trace& trace = run.trace;
  EXPECT_NEAR(firstTime(trace, "scene", "name", "GamePlaySceneSelection"), kSelection, 0.05) << trace.dump();
  EXPECT_NEAR(setTime(trace, "BigBannerCross", true), kBannerReady + 1.0, 0.05);
  const std::vector<double> menus = timesOf(trace, "scene", "name", "MainMenu");
  ASSERT_EQ(menus.size(), 2u) << "home answers once the banner is closed, and only then";
  EXPECT_NEAR(menus[1], kBannerReady + 3.2, 0.05);
  EXPECT_EQ(trace.find("log", "text", "activity 1 is not available"), nullptr);
}

// An activity whose scene file cannot be loaded leaves the child on the
// selection: the loader's error line names the file, the card answers again
// and so does the home button. The game plays from a copy of its content,
// links to every file but the broken one.
struct BrokenFile {
  const char* file;
  int card;
  const char* damage;  // "truncated", "empty" or "missing"
};

void PrintTo(const BrokenFile& c, std::ostream* out) { *out << c.file << " " << c.damage; }

class BrokenSceneFile : public ::testing::TestWithParam<BrokenFile> {
 protected:
  // The content with the scene file damaged; returns the folder.
  std::filesystem::path damagedAssets(const BrokenFile& c) {
    namespace fs = std::filesystem;
    const fs::path source = GLIMMORA_ASSET_DIR;
    const fs::path root = dir_.path() / "assets";
    fs::create_directories(root / "scenes");
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
      if (entry.path().filename() != "scenes") fs::create_symlink(entry.path(), root / entry.path().filename());
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(source / "scenes")) {
      if (entry.path().filename() != c.file) fs::create_symlink(entry.path(), root / "scenes" / entry.path().filename());
    }
    const std::string damage = c.damage;
    if (damage == "missing") return root;
    std::string text;
    if (damage == "truncated") {
      std::ifstream in(source / "scenes" / c.file, std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), {});
      text.resize(text.size() / 2);
    }
    std::ofstream(root / "scenes" / c.file, std::ios::binary) << text;
    return root;
  }

  scenario::TempDir dir_;
};

TEST_P(BrokenSceneFile, LeavesTheChildOnTheSelection) {
  if (!InProcessGame::haveAssets()) GTEST_SKIP() << "no generated assets";
  const BrokenFile& c = GetParam();
  const std::string card = "select" + std::to_string(c.card);
  const double first = kBannerReady + 2;
  const scenario::Result run = scenario::play(
      {.script = {tap(4.5, "cookiesOkButton"), tap(kPlay, "play"), tap(kBannerReady + 1.0, "bannerNode/cross"),
                  tap(first, card), tap(first + 1, card), tap(first + 2, "homeButton")},
       .seconds = first + 2.5,
       .args = {"--phone-flow", "--assets", damagedAssets(c).string()}});
  ASSERT_EQ(run.status, 0) << run.err;
  const scenario::Trace& trace = run.trace;
  const std::vector<const scenario::Event*> errors = trace.where([&](const scenario::Event& e) {
    return e.kind() == "log" && e.t() >= first && e.str("text").find(c.file) != std::string::npos;
  });
  EXPECT_EQ(errors.size(), 2u) << "one error line per tap on the card\n" << trace.dump();
  EXPECT_EQ(sceneNames(trace), (std::vector<std::string>{"Policy", "Splash", "MainMenu", "GamePlaySceneSelection",
                                                         "MainMenu"}));
  EXPECT_NEAR(timesOf(trace, "scene", "name", "MainMenu").back(), first + 2, 0.05);
}

const BrokenFile kBrokenFiles[] = {
    {"Spa.csb", 1, "truncated"},     {"Spa.csb", 1, "empty"},     {"Spa.csb", 1, "missing"},
    {"Level2.csb", 2, "truncated"},  {"Level2.csb", 2, "empty"},  {"Level2.csb", 2, "missing"},
    {"MakeUp.csb", 3, "truncated"},  {"MakeUp.csb", 3, "empty"},  {"MakeUp.csb", 3, "missing"},
    {"DressUp.csb", 4, "truncated"}, {"DressUp.csb", 4, "empty"}, {"DressUp.csb", 4, "missing"},
};

INSTANTIATE_TEST_SUITE_P(Activities, BrokenSceneFile, ::testing::ValuesIn(kBrokenFiles), [](const auto& info) {
  std::string name = info.param.file;
  name = name.substr(0, name.find('.')) + "_" + info.param.damage;
  return name;
});

}  // namespace
