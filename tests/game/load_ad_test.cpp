/*
 * Plays the screen shown while an interstitial loads and checks the trace it leaves: messages to
 * the host side, settings writes and their times. Each test starts the sequence with loadInterAd
 * on the fixture's stage, steps frames, then reads the trace, the selector list or the stage's
 * children. The settings that steer the timeline are written before that call. Launch options are
 * shared by the whole process, so the fixture turns the phone's flow on for each test and puts the
 * defaults back afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/app/launch_options.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "stage_fixture.hpp"

namespace {

constexpr const char* kHide = R"({"calling_method_name":"hideAd"})";
constexpr const char* kRequest =
    R"({"calling_method_name":"requestAdMobInterstitial","calling_method_params":{"bundleid":"loadADMob"}})";
constexpr const char* kShow =
    R"({"calling_method_name":"loadAdMobInterstitial","calling_method_params":{"bundleid":"loadADMob"}})";

using Timed = std::vector<std::pair<double, std::string>>;

// The loading screen in the phone's flow, which shows it.
class LoadingScreen : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    engine::setLaunchOptions({.phoneFlow = true});
  }
  void TearDown() override {
    engine::setLaunchOptions({});
    StageTest::TearDown();
  }

  // The trace is held in a local for the whole loop, because all() hands out pointers to events.
  Timed messagesSent() const {
    Timed out;
    const scenario::Trace lines = trace();
    for (const scenario::Event* e : lines.all("bridge.out")) out.emplace_back(e->t(), e->str("text"));
    return out;
  }
  bool screenUp() const { return stage->getChildByName("loadingBackground") != nullptr; }
};

// Trace stamps have three decimals; the times below are whole frames.
void expectTimes(const std::vector<double>& actual, const std::vector<double>& expected) {
  // The sizes must agree before the loop indexes expected by a position in actual. A failed ASSERT
  // leaves only this helper, and the calling test goes on.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 0.0006) << "write " << i;
}

TEST_F(LoadingScreen, TimelineFollowsUseCaseLoadAndShow) {
  struct Case {
    const char* name;
    int useCase, load, show;
    double showAt, offAt, removedAt;
  };
  // In the timed rows the bar ends at load + 1 s (5 gives 6.0, 0 gives 1.0) and the screen goes
  // 0.2 s later. The show request moves with show alone: 1 gives 6.0 and 3 gives 8.0, even after
  // the screen has gone.
  const Case cases[] = {
      {"defaults", 2, 5, 1, 6.0, 6.0, 6.2},
      {"use case 1 is the timed bar too", 1, 5, 1, 6.0, 6.0, 6.2},
      {"quick", 3, 5, 1, 0.2, 0.4, 0.4},
      {"unknown plays as 2", 0, 5, 1, 6.0, 6.0, 6.2},
      {"load 0 fills at once after 1 s", 2, 0, 1, 6.0, 1.0, 1.2},
      {"show 3 asks 8 s in", 2, 5, 3, 8.0, 6.0, 6.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // GoogleTest has already run SetUp once before the body and runs TearDown once after it, so
    // tearing down first keeps the pairs balanced and gives each row a fresh stage and trace.
    TearDown();
    SetUp();
    game::write(game::keys::useCase, c.useCase);
    game::write(game::keys::load, c.load);
    game::write(game::keys::show, c.show);
    stage->loadInterAd(stage.get(), nullptr);
    ASSERT_TRUE(screenUp());
    EXPECT_NEAR(timeWhen([this] { return !screenUp(); }, 12), c.removedAt, 1e-6);
    // Runs past the latest expected event, 8.0 s, so that a surplus message or write would also be
    // in the trace and break the size checks.
    runUntil(12);

    const Timed expected = {{0, kHide}, {0, kRequest}, {c.showAt, kShow}};
    const Timed actual = messagesSent();
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
      EXPECT_NEAR(actual[i].first, expected[i].first, 0.0006) << actual[i].second;
      EXPECT_EQ(actual[i].second, expected[i].second);
    }
    expectTimes(writes("isOnLoading", true), {0});
    expectTimes(writes("isOnLoading", false), {c.offAt});
    expectTimes(writes("BigBannerload", false), {0});
    expectTimes(writes("BigBannerload", true), {c.removedAt});
  }
}

TEST_F(LoadingScreen, UnknownUseCaseIsLogged) {
  game::write(game::keys::useCase, 7);
  stage->loadInterAd(stage.get(), nullptr);
  const scenario::Trace lines = trace();
  EXPECT_NE(lines.find("log", "text", "unknown useCase 7, using 2"), nullptr) << lines.dump();
}

TEST_F(LoadingScreen, SelectorsTargetTheHostLayerOneAtATime) {
  stage->loadInterAd(stage.get(), nullptr);
  // Both selectors would otherwise pile up: the size is still 1 after 6 s, when the default
  // timeline asks for the show, so the second registration has taken the place of the first.
  ASSERT_EQ(game::NDKHelper::selectorList.size(), 1u);
  EXPECT_EQ(game::NDKHelper::selectorList[0].getName(), "returnFromAD");
  EXPECT_EQ(game::NDKHelper::selectorList[0].getTarget(), stage.get());
  runUntil(6);
  ASSERT_EQ(game::NDKHelper::selectorList.size(), 1u);
  EXPECT_EQ(game::NDKHelper::selectorList[0].getName(), "onCloseReturn");
  EXPECT_EQ(game::NDKHelper::selectorList[0].getTarget(), stage.get());
}

// Only a host that shows advertisements, or the phone's flow, puts the screen
// up; without it the scene goes on at once, as after a closed interstitial,
// and the host side hears nothing.
TEST_F(LoadingScreen, ComesOnlyWhereAdvertisementsAre) {
  struct Case {
    const char* name;
    engine::LaunchOptions launch;
    bool screen;
  };
  const Case cases[] = {
      {"desktop", {}, false},
      {"a promotion server alone", {.promoUrl = "http://127.0.0.1:9/"}, false},
      {"advertisement stand-ins", {.advertisements = true}, true},
      {"phone flow", {.phoneFlow = true}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // Must follow SetUp, which turns the phone's flow on; the row's options replace that, and the
    // desktop row relies on it.
    engine::setLaunchOptions(c.launch);
    stage->loadInterAd(stage.get(), nullptr);
    EXPECT_EQ(screenUp(), c.screen);
    // No frame has run since the call, so without a screen the flag is already set when
    // loadInterAd returns.
    EXPECT_EQ(game::read(game::keys::BigBannerload), !c.screen);
    EXPECT_EQ(messagesSent().empty(), !c.screen);
  }
}

}  // namespace
