// Write latency of the settings store on a real file: every write is its own
// transaction, in the write-ahead log. Reports the median and the 99th
// percentile in microseconds.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/log.hpp"
#include "engine/storage/settings.hpp"

namespace {

void SettingsWrite(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "glimmora-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("no temporary directory");
    return;
  }
  engine::setLogQuiet(true);
  engine::Settings& settings = engine::Settings::instance();
  settings.open(dir);
  std::vector<double> micros;
  int i = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    switch (i % 3) {
      case 0: settings.setBool("moregameName" + std::to_string(i % 11), i % 2 == 0); break;
      case 1: settings.setInt("adData", i); break;
      default: settings.setString("rulesloadMoreAppResponce", "<name>app " + std::to_string(i) + "</name>"); break;
    }
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
    ++i;
  }
  settings.close();
  std::filesystem::remove_all(dir);
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}
BENCHMARK(SettingsWrite)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
