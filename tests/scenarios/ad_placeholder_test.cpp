// What the desktop host shows where a phone shows advertisements, in the
// phone's flow: nothing by default, grey placeholders with --ad-placeholders;
// the game hears the same either way.
#include <gtest/gtest.h>

#include "engine/base/math.hpp"
#include "engine/render/image.hpp"
#include "script_lines.hpp"
#include "support/scenario.hpp"

namespace {

using namespace scenes;

constexpr engine::Color kBanner{236, 236, 240, 255};

engine::Color pixel(const engine::Image& image, int x, int yFromBottom) {
  const std::uint8_t* p = image.pixel(x, image.height - 1 - yFromBottom);
  return {p[0], p[1], p[2], p[3]};
}

bool near(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
}

// The interstitial placeholder's curtain, nearly opaque over whatever is below.
bool underCurtain(engine::Color c) { return c.r <= 40 && c.g <= 40 && c.b <= 45; }

engine::Image shot(const scenario::Result& run, const char* name) {
  const auto image = engine::loadImage((run.dataDir() / name).string());
  EXPECT_TRUE(image) << name << "\n" << run.trace.dump();
  return image ? *image : engine::Image{};
}

// Every message between the game and the host side, in order, without its time.
std::vector<std::string> bridgeTraffic(const scenario::Trace& trace) {
  std::vector<std::string> lines;
  for (const scenario::Event* e :
       trace.where([](const scenario::Event& e) { return e.kind() == "bridge.out" || e.kind() == "bridge.in"; })) {
    lines.push_back(e->kind() + " " + e->str("text"));
  }
  return lines;
}

// The banner is up from the start; the selection scene asks for the
// interstitial at 12.47 s, which the placeholder keeps up for three seconds.
scenario::Result playToTheInterstitial(std::vector<std::string> args) {
  scenario::Result run = scenario::play({.script = {screenshot(1.0, "banner.png"), tap(4.5, "cookiesOkButton"),
                                                    tap(5.0, "play"), screenshot(13.5, "interstitial.png")},
                                         .seconds = 17,
                                         .args = std::move(args)});
  EXPECT_EQ(run.status, 0) << run.err;
  return run;
}

TEST(AdPlaceholder, HeadlessCaptureShowsTheBannerAtTheBottom) {
  const scenario::Result run = scenario::play(
      {.script = {R"({"at":1.0,"screenshot":"banner.png"})"}, .seconds = 1.5, .args = {"--ad-placeholders"}});
  ASSERT_EQ(run.status, 0) << run.err;
  const engine::Image banner = shot(run, "banner.png");
  ASSERT_EQ(banner.width, 960);
  EXPECT_TRUE(near(pixel(banner, 340, 25), kBanner));
  EXPECT_FALSE(near(pixel(banner, 340, 60), kBanner)) << "the banner is 50 pixels high";
  EXPECT_FALSE(near(pixel(banner, 100, 25), kBanner)) << "the banner is 320 pixels wide";
}

TEST(AdPlaceholder, ByDefaultNothingIsDrawnAndTheGameHearsTheSame) {
  const scenario::Result shown = playToTheInterstitial({"--phone-flow", "--ad-placeholders"});
  const scenario::Result plain = playToTheInterstitial({"--phone-flow"});
  ASSERT_NE(shown.trace.find("bridge.out", "text", R"({"calling_method_name":"loadAdMobInterstitial",)"
                                                   R"("calling_method_params":{"bundleid":"loadADMob"}})"),
            nullptr)
      << shown.trace.dump();
  EXPECT_EQ(bridgeTraffic(plain.trace), bridgeTraffic(shown.trace));

  // The loading scene under the banner: the same picture but for the banner's place.
  const engine::Image withBanner = shot(shown, "banner.png");
  const engine::Image without = shot(plain, "banner.png");
  ASSERT_EQ(without.rgba.size(), withBanner.rgba.size());
  const engine::Rect banner{{320, 0}, {320, 50}};
  int differing = 0;
  for (int y = 0; y < without.height; ++y) {
    for (int x = 0; x < without.width; ++x) {
      const bool inBanner = banner.contains({x + 0.5, without.height - 0.5 - y});
      const bool same = std::equal(without.pixel(x, y), without.pixel(x, y) + 4, withBanner.pixel(x, y));
      if (!inBanner && !same) {
        ADD_FAILURE() << "differs outside the banner at " << x << "," << y;
        return;
      }
      differing += !same;
    }
  }
  EXPECT_GT(differing, 320 * 50 / 2) << "the placeholder run drew its banner";
  EXPECT_FALSE(near(pixel(without, 340, 25), kBanner));

  EXPECT_TRUE(underCurtain(pixel(shot(shown, "interstitial.png"), 480, 200)));
  EXPECT_FALSE(underCurtain(pixel(shot(plain, "interstitial.png"), 480, 200)));
}

}  // namespace
