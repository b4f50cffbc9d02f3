#include <gtest/gtest.h>

#include "engine/base/math.hpp"
#include "engine/render/image.hpp"
#include "support/scenario.hpp"

namespace {

engine::Color pixel(const engine::Image& image, int x, int yFromBottom) {
  const std::uint8_t* p = image.pixel(x, image.height - 1 - yFromBottom);
  return {p[0], p[1], p[2], p[3]};
}

// The host's placeholders are drawn only into frames that someone looks at.
TEST(AdPlaceholder, HeadlessCaptureShowsTheBannerAtTheBottom) {
  const scenario::Result run = scenario::play({.script = {R"({"at":1.0,"screenshot":"banner.png"})"}, .seconds = 1.5});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto shot = engine::loadImage((run.dataDir() / "banner.png").string());
  ASSERT_TRUE(shot) << run.trace.dump();
  const engine::Color banner = pixel(*shot, 340, 25);
  EXPECT_EQ(banner.r, 236);
  EXPECT_EQ(banner.b, 240);
  EXPECT_NE(pixel(*shot, 340, 60).r, 236) << "the banner is 50 pixels high";
  EXPECT_NE(pixel(*shot, 100, 25).r, 236) << "the banner is 320 pixels wide";
}

}  // namespace
