// The promotion popups played through the automation script on the stage,
// checked in the trace: what they send to the host side, what they write,
// which animations they play and when scene touches come back.
#include <jansson.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "in_process.hpp"
#include "scenarios/promotion_stage.hpp"
#include "script_lines.hpp"

namespace {

using scenario::Event;
using scenario::Trace;
using scenes::screenshot;
using scenes::tap;
using stage::Kind;

constexpr double kEntry = stage::kEntrySeconds;
constexpr double kFrame = 1.0 / 30;

std::string back(double at) {
  char line[48];
  std::snprintf(line, sizeof line, "{\"at\":%.3f,\"key\":\"back\"}", at);
  return line;
}

// The names of the messages sent to the host side in [from, to).
std::vector<std::string> sentNames(const Trace& trace, double from, double to = 1e9) {
  std::vector<std::string> names;
  for (const Event* e : trace.all("bridge.out")) {
    if (e->t() < from - 1e-6 || e->t() >= to - 1e-6) continue;
    json_t* envelope = json_loads(e->str("text").c_str(), 0, nullptr);
    names.push_back(json_string_value(json_object_get(envelope, "calling_method_name")));
    json_decref(envelope);
  }
  return names;
}

// When the key was first written with value at or after from; none if never.
std::optional<double> written(const Trace& trace, const std::string& key, bool value, double from = 0) {
  for (const Event* e : trace.all("set")) {
    if (e->t() >= from - 1e-6 && e->str("key") == key && e->boolean("value") == value) return e->t();
  }
  return std::nullopt;
}

// The names of the animations started in [from, to), in order.
std::vector<std::string> animations(const Trace& trace, double from, double to = 1e9) {
  std::vector<std::string> names;
  for (const Event* e : trace.all("anim")) {
    if (e->t() >= from - 1e-6 && e->t() < to - 1e-6) names.push_back(e->str("name"));
  }
  return names;
}

std::vector<std::string> urls(const Trace& trace) {
  std::vector<std::string> opened;
  for (const Event* e : trace.all("url")) opened.push_back(e->str("url"));
  return opened;
}

// The stage entered after the game's start-up, whose feeds give the popups
// their pictures and links.
class PromotionScenario : public InProcessGame {
 protected:
  void SetUp() override {
    InProcessGame::SetUp();
    if (!haveAssets()) GTEST_SKIP() << "no generated assets";
  }
  Trace playStage(Kind kind, std::vector<std::string> script, double seconds, bool desktopWeb = false) {
    return play({.firstScene = [kind] { return stage::PromotionStage::createScene(kind); },
                 .script = std::move(script),
                 .seconds = seconds,
                 .afterStartUp = true,
                 .desktopWeb = desktopWeb,
                 .phoneFlow = true});
  }
};

TEST_F(PromotionScenario, BigBannerWaitsForTheLoadingScreenAndItsCrossLetsTheSceneGo) {
  // The loading screen ends 6.2 s after entry; the banner asks every 2 s.
  const double ready = kEntry + 8;
  const Trace trace =
      playStage(Kind::Activity,
                {tap(kEntry + 3, "cross"), tap(ready + 0.5, "white"), tap(ready + 1, "cross"), scenes::tapAt(ready + 2, 480, 320)},
                ready + 4);
  ASSERT_EQ(exitStatus(), 0);
  ASSERT_TRUE(trace.find("popup", "name", "BigBannerPromotion")) << trace.dump();
  EXPECT_EQ(sentNames(trace, kEntry, kEntry + 0.1),
            (std::vector<std::string>{"hideAd", "requestAdMobInterstitial", "loadAdMobBanner", "showAd", "hideAd"}));
  EXPECT_EQ(animations(trace, kEntry, kEntry + 0.1), std::vector<std::string>{"ShowAdd"});

  ASSERT_TRUE(written(trace, "BigBannerload", true));
  EXPECT_GT(*written(trace, "BigBannerload", true), kEntry + 6.1);

  // The picture opens the promoted app's store link as the feed gave it.
  EXPECT_EQ(urls(trace), std::vector<std::string>{"market://details?id=com.zorvik.demo.sunnysprout"});

  // Before the loading screen was over the cross did nothing.
  const std::optional<double> closed = written(trace, "BigBannerCross", true);
  ASSERT_TRUE(closed);
  EXPECT_NEAR(*closed, ready + 1, 2 * kFrame);
  EXPECT_EQ(sentNames(trace, *closed), (std::vector<std::string>{"loadAdMobBanner", "showAd"}));
  EXPECT_EQ(animations(trace, *closed), std::vector<std::string>{"Empty"});
  const std::optional<double> touches = written(trace, "touchState", true, *closed);
  ASSERT_TRUE(touches);
  EXPECT_NEAR(*touches - *closed, 0.5, 2 * kFrame);
  // The closed banner is gone: a later tap neither clicks nor writes.
  EXPECT_EQ(written(trace, "BigBannerCross", true, *closed + 0.1), std::nullopt);
  EXPECT_TRUE(scenes::timesOf(trace, "sound", "file", "sounds/selection.mp3").back() < ready + 1.5) << trace.dump();
  EXPECT_EQ(nodesOfClass("BigBannerPromotion"), 0);
}

TEST_F(PromotionScenario, GalleryPagesOpensLinksAndCloses) {
  const double open = kEntry + 1;
  const Trace trace = playStage(Kind::Menu,
                                {tap(open, "moreGamesButton"), tap(open + 1, "backbtn"), tap(open + 1.5, "exitAd_2"),
                                 tap(open + 2, "nextbtn"), tap(open + 3, "exitAd_7"), tap(open + 3.5, "exitAd_0"),
                                 tap(open + 4, "backbtn"), tap(open + 5, "crossbtn")},
                                open + 8);
  ASSERT_EQ(exitStatus(), 0);
  ASSERT_TRUE(trace.find("popup", "name", "MoreAppPromotion")) << trace.dump();
  EXPECT_EQ(sentNames(trace, open, open + 0.5), (std::vector<std::string>{"hideAd", "loadAdMobBanner"}));
  // The hidden back button of page one does nothing; a page's hidden tiles open nothing.
  EXPECT_EQ(animations(trace, open, open + 5), (std::vector<std::string>{"showScreen", "nextScreen", "showScreen"}));
  EXPECT_EQ(urls(trace), (std::vector<std::string>{"market://details?id=com.zorvik.demo.cloudcastle",
                                                   "market://details?id=com.zorvik.demo.starfishsalon"}));

  const std::optional<double> closed = written(trace, "MoreAppClick", true);
  ASSERT_TRUE(closed);
  EXPECT_NEAR(*closed, open + 5, 2 * kFrame);
  EXPECT_EQ(sentNames(trace, *closed), (std::vector<std::string>{"showAd", "loadAdMobBanner"}));
  EXPECT_EQ(animations(trace, *closed), std::vector<std::string>{"Empty"});
  const std::optional<double> touches = written(trace, "touchState", true, *closed);
  ASSERT_TRUE(touches);
  EXPECT_NEAR(*touches - *closed, 0.5, 2 * kFrame);
  EXPECT_EQ(nodesOfClass("MoreAppPromotion"), 0);
}

struct ExitCase {
  const char* name;
  Kind kind;
  const char* dialog;
  // Sent to the host side when the back key closes the panel.
  std::vector<std::string> closeMessages;
};

void PrintTo(const ExitCase& c, std::ostream* out) { *out << c.name; }

class ExitScenario : public PromotionScenario, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitScenario, BackKeyOpensAndClosesThePanelAndYesEndsTheGame) {
  const ExitCase& c = GetParam();
  // After the overlay's own 4 s, whose end gives scene touches back once more.
  const double open = kEntry + 4.5;
  const Trace trace = playStage(c.kind,
                                {back(open), back(open + 1), back(open + 2), tap(open + 3, "no"), back(open + 4),
                                 tap(open + 5, "yes"), back(open + 6)},
                                open + 10);
  ASSERT_EQ(exitStatus(), 0);
  ASSERT_TRUE(trace.find("popup", "name", c.dialog)) << trace.dump();
  const auto exitPanelAnimations = [&](double from, double to) {
    std::vector<std::string> names;
    for (const std::string& name : animations(trace, from, to)) {
      if (name.starts_with("exit")) names.push_back(name);
    }
    return names;
  };
  EXPECT_EQ(exitPanelAnimations(open, open + 5),
            (std::vector<std::string>{"exitIn", "exitOut", "exitIn", "exitOut", "exitIn"}));

  // Opening closes the scene's touches; closing gives them back 0.5 s later.
  for (const double closed : {open + 1, open + 3}) {
    SCOPED_TRACE(closed);
    ASSERT_TRUE(written(trace, "touchState", false, closed - 1));
    EXPECT_NEAR(*written(trace, "touchState", false, closed - 1), closed - 1, 2 * kFrame);
    const std::optional<double> touches = written(trace, "touchState", true, closed);
    ASSERT_TRUE(touches);
    EXPECT_NEAR(*touches - closed, 0.5, 2 * kFrame);
  }
  EXPECT_EQ(sentNames(trace, open + 1, open + 1.1), c.closeMessages);
  EXPECT_TRUE(sentNames(trace, open + 3, open + 3.2).empty()) << "\"no\" sends nothing";

  // "yes" ends the game at once, with status 0, and nothing runs after it.
  const Event& last = trace.events().back();
  EXPECT_EQ(last.kind(), "exit");
  EXPECT_EQ(last.number("status"), 0);
  EXPECT_NEAR(last.t(), open + 5, 3 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ExitScenario,
                         ::testing::Values(ExitCase{"MainMenuOverlay", Kind::Menu, "mainAd", {}},
                                           ExitCase{"SceneDialog", Kind::Activity, "exitMenu", {"showAd"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Once "no" or the back key starts closing the panel, its buttons pass by on
// their way out and answer nothing: a tap on "yes" a moment later plays on.
class ClosingExitPanel : public PromotionScenario, public ::testing::WithParamInterface<std::tuple<Kind, bool>> {};

TEST_P(ClosingExitPanel, AnswersNoButton) {
  const auto [kind, byBackKey] = GetParam();
  const double open = kEntry + 4.5;
  const Trace trace = playStage(kind,
                                {back(open), byBackKey ? back(open + 1) : tap(open + 1, "exitPanel/text/no"),
                                 tap(open + 1.1, "exitPanel/text/yes"), tap(open + 1.3, "exitPanel/text/no")},
                                open + 3);
  ASSERT_EQ(exitStatus(), 0);
  EXPECT_NEAR(trace.events().back().t(), open + 3, 2 * kFrame) << trace.dump();
  EXPECT_EQ(animations(trace, open + 1.05), std::vector<std::string>{}) << "nothing reopens or closes again";
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ClosingExitPanel,
                         ::testing::Combine(::testing::Values(Kind::Menu, Kind::Activity), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) == Kind::Menu ? "MainMenuOverlay" : "SceneDialog") +
                                  (std::get<1>(info.param) ? "_backKey" : "_no");
                         });

TEST_F(PromotionScenario, PrivacyPopupShowsThePageAndItsCloseSendsOneShowAd) {
  const double open = kEntry + 1;
  const Trace trace = playStage(
      Kind::Menu, {tap(open, "privacyButton"), tap(open + 2, "policyCloseButton"), tap(open + 3, "policyCloseButton")},
      open + 5);
  ASSERT_EQ(exitStatus(), 0);
  ASSERT_TRUE(trace.find("popup", "name", "zorvikPolicy")) << trace.dump();
  const auto ops = trace.all("webview");
  ASSERT_EQ(ops.size(), 3u) << trace.dump();
  EXPECT_EQ(ops[0]->str("op"), "create");
  EXPECT_EQ(ops[1]->str("op"), "load");
  EXPECT_TRUE(ops[1]->str("url").starts_with("file://"));
  EXPECT_TRUE(ops[1]->str("url").ends_with("/promo-demo/privacy-mobile.html"));
  EXPECT_EQ(ops[2]->str("op"), "remove");
  EXPECT_NEAR(ops[2]->t(), open + 2, 2 * kFrame);

  const std::optional<double> closed = written(trace, "privacyload", true);
  ASSERT_TRUE(closed);
  EXPECT_NEAR(*closed, open + 2, 2 * kFrame);
  EXPECT_EQ(sentNames(trace, *closed), std::vector<std::string>{"showAd"});
  EXPECT_EQ(written(trace, "privacyload", true, *closed + 0.1), std::nullopt) << "a closed popup answers no more";
}

// Screenshots of each popup, taken by the script, as docs/screenshots shows
// them; GLIMMORA_UPDATE_SCREENSHOTS=1 copies them there.
struct ScreenshotCase {
  const char* name;
  Kind kind;
  std::vector<std::string> script;
  double seconds;
  bool desktopWeb;
  std::vector<std::string> shots;
};

void PrintTo(const ScreenshotCase& c, std::ostream* out) { *out << c.name; }

class PromotionScreenshots : public PromotionScenario, public ::testing::WithParamInterface<ScreenshotCase> {};

TEST_P(PromotionScreenshots, ShowEveryPopup) {
  const ScreenshotCase& c = GetParam();
  const Trace trace = playStage(c.kind, c.script, c.seconds, c.desktopWeb);
  ASSERT_EQ(exitStatus(), 0);
  scenes::checkScreenshots(trace, c.shots);
}

// The big banner is up and answers once the loading screen is over.
constexpr double kReady = kEntry + 8;

INSTANTIATE_TEST_SUITE_P(Stages, PromotionScreenshots,
                         ::testing::Values(ScreenshotCase{"Activity",
                                                          Kind::Activity,
                                                          {screenshot(kReady + 0.5, "promotion-big-banner.png"),
                                                           tap(kReady + 1, "cross"), tap(kReady + 3, "moreGamesButton"),
                                                           screenshot(kReady + 4, "promotion-gallery-page1.png"),
                                                           tap(kReady + 4.5, "nextbtn"),
                                                           screenshot(kReady + 5.5, "promotion-gallery-page2.png"),
                                                           tap(kReady + 6, "crossbtn"), back(kReady + 9),
                                                           screenshot(kReady + 10, "promotion-exit-panel.png")},
                                                          kReady + 11,
                                                          false,
                                                          {"promotion-big-banner.png", "promotion-gallery-page1.png",
                                                           "promotion-gallery-page2.png", "promotion-exit-panel.png"}},
                                           ScreenshotCase{"Menu",
                                                          Kind::Menu,
                                                          {tap(kEntry + 1, "privacyButton"),
                                                           screenshot(kEntry + 2, "promotion-privacy.png")},
                                                          kEntry + 3,
                                                          true,
                                                          {"promotion-privacy.png"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
