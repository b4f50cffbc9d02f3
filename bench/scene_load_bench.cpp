/*
 * Times loading a large scene file in three ways: parsed afresh, built from the loader's cache,
 * and its timeline from the cache. Each benchmark first calls writeSceneFile, which generates the
 * file on the first call and points the asset root at it. The loader's cache is shared by them
 * all, so each one puts it into the state it needs.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/log.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/render/image.hpp"
#include "engine/timeline/scene_loader.hpp"

using namespace engine;

namespace {

constexpr int kNodes = 500;
constexpr int kTracks = 100;

// A 500-node scene (groups of nine sprites and plain nodes with every common
// field set) with a 100-track timeline, written once into a scratch asset root.
void writeSceneFile() {
  static bool written = false;
  if (written) return;
  written = true;
  const auto dir = std::filesystem::temp_directory_path() / "glimmora-scene-bench";
  std::filesystem::create_directories(dir);
  Image picture{32, 32, std::vector<std::uint8_t>(32 * 32 * 4, 180)};
  savePng(picture, (dir / "pic.png").string());

  std::string nodes;
  // Starts at 1 because rootNode counts too. Group 0 takes number 1 and its children are n2 to
  // n10; the next group takes 11, so no leaf is called n11.
  int count = 1;
  for (int group = 0; count < kNodes; ++group) {
    nodes.append(group ? "," : "").append(R"({"name": "group)").append(std::to_string(group));
    nodes.append(R"(", "position": [10, 20], "children": [)");
    ++count;
    for (int i = 0; i < 9 && count < kNodes; ++i, ++count) {
      // Odd places hold short sprites, even ones plain nodes with the full set of fields.
      nodes.append(i ? "," : "").append(i % 2 ? R"({"type": "sprite", "image": "pic.png", "scale": 0.5, )" : "{");
      nodes.append(R"("name": "n)").append(std::to_string(count)).append("\"");
      if (i % 2 == 0) {
        nodes.append(R"(, "position": [1.5, 2], "anchor": [0.5, 0.5], "size": [40, 40], "scale": [1, 2],
                     "rotation": 30, "opacity": 200, "visible": true, "z": 3, "tag": 7, "color": [200, 100, 50])");
      }
      nodes.append("}");
    }
    nodes.append("]}");
  }
  std::string tracks;
  for (int i = 0; i < kTracks; ++i) {
    // Gives n2, n6 and so on up to n398. Groups take only odd numbers (1, 11, 21), so each track
    // finds an existing leaf; changing the group size or the step can break that.
    tracks.append(i ? "," : "").append(R"({"node": "n)").append(std::to_string(2 + i * 4));
    tracks.append(R"(", "property": "position", "keys": [{"frame": 0, "value": [0, 0], "ease": "sineInOut"},
                  {"frame": 30, "value": [50, 10]}, {"frame": 60, "value": [0, 0]}]})");
  }
  // The content is JSON text, whatever the extension suggests.
  std::ofstream(dir / "big.csb") << R"({"format": "glimmora-scene", "version": 1,
    "root": {"name": "rootNode", "children": [)" << nodes << R"(]},
    "timeline": {"duration": 60, "animations": [{"name": "all", "from": 0, "to": 60}], "tracks": [)"
                                 << tracks << "]}}";
  FileUtils::instance().setAssetRoot(dir.string());
  setLogQuiet(true);
}

void BM_LoadSceneParsing(benchmark::State& state) {
  writeSceneFile();
  for (auto _ : state) {
    // Without this, every pass after the first would find the file already cached.
    SceneLoader::clearCache();
    benchmark::DoNotOptimize(SceneLoader::loadNode("big.csb"));
  }
}
BENCHMARK(BM_LoadSceneParsing)->Unit(benchmark::kMicrosecond);

void BM_LoadSceneCached(benchmark::State& state) {
  writeSceneFile();
  // Fills the cache before timing, so the one parse stays out of the result.
  SceneLoader::loadNode("big.csb");
  for (auto _ : state) benchmark::DoNotOptimize(SceneLoader::loadNode("big.csb"));
}
BENCHMARK(BM_LoadSceneCached)->Unit(benchmark::kMicrosecond);

void BM_LoadTimelineCached(benchmark::State& state) {
  writeSceneFile();
  SceneLoader::loadTimeline("big.csb");
  for (auto _ : state) benchmark::DoNotOptimize(SceneLoader::loadTimeline("big.csb"));
}
BENCHMARK(BM_LoadTimelineCached)->Unit(benchmark::kMicrosecond);

}  // namespace
