// A hostile promotion feed of huge pictures, each within the per-side cap, on
// a first start: the game neither decodes them nor grows by them.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>

#include "engine/blank_png.hpp"
#include "engine/scratch_dir.hpp"
#include "in_process.hpp"
#include "script_lines.hpp"
#include "support/scenario.hpp"

namespace {

using namespace scenes;
namespace fs = std::filesystem;

struct HugeFeed {
  const char* name;
  std::uint32_t tileSide;    // each of the eleven more-apps pictures, square
  std::uint32_t bannerSide;  // both big-banner pictures, square
  const char* refusal;       // what the log says of them
};

// The demo feeds with every picture replaced by a blank one of the given sides.
void writeFeed(const ScratchDir& dir, const HugeFeed& feed) {
  const fs::path demo = fs::path(GLIMMORA_ASSET_DIR) / "promo-demo";
  for (const char* xml : {"mobileGameAd.xml", "mobileGameAd2.xml"}) fs::copy_file(demo / xml, dir.path() / xml);
  fs::create_directories(dir.path() / "apps");
  const std::string tile = blankPng(feed.tileSide, feed.tileSide);
  for (const fs::directory_entry& app : fs::directory_iterator(demo / "apps")) {
    std::ofstream(dir.path() / "apps" / app.path().filename(), std::ios::binary) << tile;
  }
  const std::string banner = blankPng(feed.bannerSide, feed.bannerSide);
  for (const char* picture : {"portrait.png", "landscape.png"}) std::ofstream(dir.file(picture), std::ios::binary) << banner;
}

TEST(PromotionMemory, HugePicturesAreNeitherDecodedNorShown) {
  if (!InProcessGame::haveAssets()) GTEST_SKIP() << "no generated assets";
  const HugeFeed feeds[] = {
      {"thirteen at the cap", 4096, 4096, "pixels in all"},
      {"within the budget, over twice their drawn size", 680, 1500, "over twice the"},
  };
  constexpr double kBannerReady = 6.5 + 8.0;
  for (const HugeFeed& feed : feeds) {
    SCOPED_TRACE(feed.name);
    const ScratchDir served;
    writeFeed(served, feed);
    const scenario::Result run = scenario::play(
        {.script = {tap(4.5, "cookiesOkButton"), tap(5.0, "play"), tap(kBannerReady + 1, "bannerNode/cross"),
                    tap(kBannerReady + 2.5, "moreGamesButton"), tap(kBannerReady + 4, "galleryNode/crossbtn")},
         .seconds = kBannerReady + 4.5,
         .args = {"--phone-flow", "--promo-url", "file://" + served.path().string() + "/"}});
    ASSERT_EQ(run.status, 0) << run.err;
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    EXPECT_LT(children.ru_maxrss, 150 << 10) << "kilobytes at the peak";
    const auto refused = run.trace.where([&](const scenario::Event& e) {
      return e.kind() == "log" && e.str("text").find(feed.refusal) != std::string::npos;
    });
    EXPECT_GE(refused.size(), 2u) << run.trace.dump();
    EXPECT_TRUE(run.trace.where([](const scenario::Event& e) {
                         return e.kind() == "texture" && e.str("file").find("gameName") != std::string::npos;
                       }).empty())
        << "no downloaded picture is shown";
  }
}

}  // namespace
