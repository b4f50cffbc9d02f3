// The real game at start-up asks for both feeds: in the phone's flow from the
// demo server in its asset folder, or from the address --promo-url gives; the
// desktop's own flow asks for none.
#include <gtest/gtest.h>

#include "in_process.hpp"
#include "support/scenario.hpp"

namespace {

std::vector<std::string> requested(const scenario::Trace& trace) {
  std::vector<std::string> urls;
  for (const scenario::Event* e : trace.all("http")) urls.push_back(e->str("url"));
  return urls;
}

TEST(PromotionStartup, AsksTheDemoServerForBothFeeds) {
  if (!InProcessGame::haveAssets()) GTEST_SKIP() << "no generated assets";
  const scenario::Result run = scenario::play({.seconds = 1, .args = {"--phone-flow"}});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> urls = requested(run.trace);
  ASSERT_EQ(urls.size(), 2u) << run.trace.dump();
  EXPECT_TRUE(urls[0].starts_with("file://") && urls[0].ends_with("/promo-demo/mobileGameAd2.xml")) << urls[0];
  EXPECT_TRUE(urls[1].starts_with("file://") && urls[1].ends_with("/promo-demo/mobileGameAd.xml")) << urls[1];
  // The demo pictures arrive in the data folder.
  EXPECT_EQ(run.trace.all("download").size(), 13u);
  EXPECT_TRUE(std::filesystem::exists(run.dataDir() / "moregameName10.png"));
  EXPECT_TRUE(std::filesystem::exists(run.dataDir() / "gameName1.png"));
}

TEST(PromotionStartup, TheDesktopAsksForNothingAndDownloadsNothing) {
  const scenario::Result run = scenario::play({.seconds = 1});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(requested(run.trace).empty()) << run.trace.dump();
  EXPECT_TRUE(run.trace.all("download").empty());
}

TEST(PromotionStartup, PromoUrlFlagNamesTheServer) {
  const scenario::Result run = scenario::play({.seconds = 1, .args = {"--promo-url", "http://127.0.0.1:9/feeds"}});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(requested(run.trace), (std::vector<std::string>{"http://127.0.0.1:9/feeds/mobileGameAd2.xml",
                                                            "http://127.0.0.1:9/feeds/mobileGameAd.xml"}));
}

}  // namespace
