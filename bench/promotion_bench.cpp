// The promotion feeds: parsing a more-apps feed of eleven apps, and handling
// its answer in full (the parse, the slots' settings writes on a real store,
// each a synced transaction, and the start of the picture batch).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/base/log.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/net/http_client.hpp"
#include "engine/storage/settings.hpp"
#include "game/promotion/Promotion.hpp"

namespace {

std::string moreAppsFeed() {
  std::string feed = "<?xml version=\"1.0\"?>\n<promotion>\n";
  for (int i = 0; i < 11; ++i) {
    const std::string n = std::to_string(i);
    feed += "  <app id=\"" + n + "\">\n    <name>App " + n + "</name>\n    <image>apps/app" + n +
            ".png</image>\n    <link>market://details?id=com.zorvik.demo.app" + n +
            "</link>\n    <showAd>true</showAd>\n  </app>\n";
  }
  return feed + "</promotion>\n";
}

void PromotionGetData(benchmark::State& state) {
  const std::string feed = moreAppsFeed();
  for (auto _ : state) {
    for (const char* tag : {"name", "image", "link", "showAd"}) {
      benchmark::DoNotOptimize(game::Promotion::getData(feed, tag));
    }
  }
}
BENCHMARK(PromotionGetData)->Unit(benchmark::kMicrosecond);

void PromotionMoreAppsAnswer(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "glimmora-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("no temporary directory");
    return;
  }
  engine::setLogQuiet(true);
  engine::Settings::instance().open(dir);
  engine::FileUtils::instance().setWritablePath(dir);
  engine::HttpResponse answer;
  answer.url = "http://promo.example/mobileGameAd2.xml";
  answer.succeeded = true;
  answer.status = 200;
  answer.body = moreAppsFeed();
  for (auto _ : state) game::Promotion::instance()->onHttpRequestCompletedMoreApps(answer);
  engine::Settings::instance().close();
  engine::FileUtils::instance().reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(PromotionMoreAppsAnswer)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
