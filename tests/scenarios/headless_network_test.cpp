// A headless run against a real server downloads what a window run would: its
// frames wait for the network while transfers are in flight.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include "engine/loopback_server.hpp"
#include "in_process.hpp"
#include "support/scenario.hpp"

namespace {

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(HeadlessNetwork, ANineSecondRunReceivesEveryPictureOfBothFeedsIntactEveryTime) {
  if (!InProcessGame::haveAssets()) GTEST_SKIP() << "no generated assets";
  const std::filesystem::path demo = std::filesystem::path(GLIMMORA_ASSET_DIR) / "promo-demo";
  const LoopbackServer server(demo.string());
  const std::string files = server.url("/files/");
  constexpr int kRounds = 20, kAtOnce = 4;
  for (int first = 1; first <= kRounds; first += kAtOnce) {
    // Runs side by side share the server, as the time they take is mostly waiting.
    std::vector<std::future<scenario::Result>> runs;
    for (int round = first; round < first + kAtOnce; ++round) {
      runs.push_back(std::async(std::launch::async, [&] {
        return scenario::play({.seconds = 9, .args = {"--promo-url", files}});
      }));
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
      SCOPED_TRACE("round " + std::to_string(first + int(i)));
      const scenario::Result run = runs[i].get();
      ASSERT_EQ(run.status, 0) << run.err;
      const auto downloads = run.trace.all("download");
      ASSERT_EQ(downloads.size(), 13u) << run.trace.dump();
      for (const scenario::Event* download : downloads) {
        const std::string url = download->str("url");
        ASSERT_TRUE(url.starts_with(files)) << url;
        const std::string served = contents(demo / url.substr(files.size()));
        ASSERT_FALSE(served.empty()) << url;
        EXPECT_EQ(contents(download->str("path")), served) << url << " arrived whole in " << download->str("path");
      }
    }
  }
}

}  // namespace
