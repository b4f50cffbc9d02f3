// The binary from a fresh start into the face spa: by default the child's path
// (no loading screen, no big banner, no promotion, the first tool within a
// second of the scene), with --phone-flow the phone's flow and its timing; and
// the parent gate as a headless run meets it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loopback_server.hpp"
#include "engine/render/image.hpp"
#include "engine/scratch_dir.hpp"
#include "script_lines.hpp"
#include "support/scenario.hpp"

namespace {

using namespace scenes;

constexpr const char* kSpa = "GamePlaySceneSpa";
constexpr double kFade = 0.5;
const std::string kRub = R"("rub":{"from":"btn0","on":"dummy0","moves":40})";

// The messages of the interstitial's loading screen.
std::vector<double> interstitialRequests(const scenario::Trace& trace) {
  return timesOf(trace, "bridge.out", "text",
                 R"({"calling_method_name":"requestAdMobInterstitial","calling_method_params":{"bundleid":"loadADMob"}})");
}

TEST(ChildPath, AFreshStartReachesTheFaceSpasFirstRubWithNothingInTheWay) {
  const scenario::Result run = scenario::play(
      {.script = {tap(4.5, "cookiesOkButton"), tap(5.0, "play"),
                  R"({"after":{"ev":"sound","file":"sounds/game-mode-choose.mp3"},"wait":0.3,"tap":"select1"})",
                  R"({"after":{"ev":"anim","name":"btnAni0"},"wait":0.1,)" + kRub + "}", R"({"wait":3,"quit":true})"},
       .seconds = 0});
  ASSERT_EQ(run.status, 0) << run.err;
  const double entered = firstTime(run.trace, "scene", "name", kSpa);
  ASSERT_GT(entered, 0) << run.trace.dump();
  EXPECT_LE(firstTime(run.trace, "anim", "name", "btnAni0") - entered, kFade + 1.0 + 0.05)
      << "the first tool answers within a second of the scene being shown";
  EXPECT_GT(firstTime(run.trace, "sound", "file", "sounds/rubbing.mp3"), entered);
  EXPECT_TRUE(interstitialRequests(run.trace).empty()) << run.trace.dump();
  EXPECT_EQ(run.trace.find("bridge.in", "text", R"({"calling_method_name":"onCloseReturn"})"), nullptr);
  for (const char* popup : {"BigBannerPromotion", "MoreAppPromotion"}) {
    EXPECT_EQ(run.trace.find("popup", "name", popup), nullptr) << popup;
  }
  EXPECT_EQ(run.trace.find("anim", "file", "promotion/BigBannerland.csb"), nullptr);
  EXPECT_TRUE(run.trace.all("http").empty());
  EXPECT_TRUE(run.trace.all("download").empty());
}

TEST(ChildPath, ThePhoneFlowKeepsItsLoadingScreensAndBanners) {
  const scenario::Result run = scenario::play(
      {.script = {tap(4.5, "cookiesOkButton"), tap(5.0, "play"), kBannerCross, R"({"wait":2.05,"tap":"select1"})",
                  kBannerCross, R"({"after":{"ev":"sound","file":"sounds/kitchencleanstart.mp3"},"wait":0.1,)" + kRub + "}",
                  R"({"wait":3,"quit":true})"},
       .seconds = 0,
       .args = {"--phone-flow"}});
  ASSERT_EQ(run.status, 0) << run.err;
  const double entered = firstTime(run.trace, "scene", "name", kSpa);
  ASSERT_GT(entered, 0) << run.trace.dump();
  // The loading screens of the selection and the spa: asked for as each is entered, over 6 s later.
  const std::vector<double> asked = interstitialRequests(run.trace);
  ASSERT_EQ(asked.size(), 2u) << run.trace.dump();
  EXPECT_NEAR(asked[1], entered, 0.05);
  EXPECT_NEAR(setTime(run.trace, "BigBannerload", true, entered) - entered, 6.0, 0.1);
  EXPECT_EQ(timesOf(run.trace, "popup", "name", "BigBannerPromotion").size(), 2u);
  EXPECT_GT(firstTime(run.trace, "sound", "file", "sounds/rubbing.mp3"), entered + 6.2);
  EXPECT_EQ(run.trace.all("http").size(), 2u) << "the demo feeds";
}

// The question a headless run meets is the same every run; --no-parent-gate opens the link at once.
TEST(ChildPath, TheGateRepeatsHeadlessAndItsFlagTurnsItOff) {
  const std::vector<std::string> script = {tap(4.5, "cookiesOkButton"), tap(6.0, "rateUs"),
                                           tap(6.7, "rateUsPanel/yes"), R"({"wait":0.5,"quit":true})"};
  std::vector<std::string> questions;
  for (int i = 0; i < 2; ++i) {
    const scenario::Result run = scenario::play({.script = script, .seconds = 0});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<const scenario::Event*> asked =
        run.trace.where([](const scenario::Event& e) { return e.kind() == "log" && e.str("tag") == "parentGate"; });
    ASSERT_EQ(asked.size(), 1u) << run.trace.dump();
    questions.push_back(asked[0]->str("text"));
    EXPECT_TRUE(run.trace.all("url").empty());
  }
  EXPECT_EQ(questions[0], questions[1]);

  const scenario::Result open = scenario::play({.script = script, .seconds = 0, .args = {"--no-parent-gate"}});
  ASSERT_EQ(open.status, 0) << open.err;
  EXPECT_EQ(open.trace.find("popup", "name", "parentGate"), nullptr);
  EXPECT_EQ(open.trace.all("url").size(), 1u) << open.trace.dump();
}

// --promo-url brings the promotion back without the loading screens: the big
// banner answers at once, and its picture's store link waits for the gate.
TEST(ChildPath, APromotionServerBringsTheBannerBackWithItsLinkBehindTheGate) {
  const ScratchDir served;
  const LoopbackServer server(served.path().string());
  const engine::Image picture{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 200)};
  ASSERT_TRUE(engine::savePng(picture, served.file("p.png")));
  ASSERT_TRUE(engine::savePng(picture, served.file("l.png")));
  served.write("mobileGameAd.xml", "<name>Sunny</name><name>Two</name><portrait>p.png</portrait>"
                                   "<landscape>l.png</landscape><link>market://details?id=com.sunny</link>");
  const scenario::Result run = scenario::play(
      {.script = {tap(4.5, "cookiesOkButton"), tap(5.0, "play"),
                  R"({"after":{"ev":"popup","name":"BigBannerPromotion"},"wait":0.6,"tap":"white"})",
                  R"({"wait":0.5,"tap":"gateWrong1"})", R"({"wait":0.5,"tap":"white"})",
                  R"({"wait":0.5,"tap":"gateRight"})", R"({"wait":0.5,"quit":true})"},
       .seconds = 0,
       .args = {"--promo-url", server.url("/files/")}});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(interstitialRequests(run.trace).empty()) << run.trace.dump();
  EXPECT_EQ(timesOf(run.trace, "popup", "name", "parentGate").size(), 2u);
  const std::vector<double> opened = timesOf(run.trace, "url", "url", "market://details?id=com.sunny");
  ASSERT_EQ(opened.size(), 1u) << run.trace.dump();
  EXPECT_GT(opened[0], timesOf(run.trace, "popup", "name", "parentGate").back());
}

}  // namespace
