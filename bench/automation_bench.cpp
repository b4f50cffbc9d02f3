/*
 * Times two costs of driving the game from a script: parsing its text, and finding the node that a
 * named tap aims at. Each benchmark builds its input before the timed loop, so building the string
 * or the tree stays out of the result. The lookup also checks its answer and reports an error on a
 * mismatch.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/automation/node_path.hpp"
#include "engine/automation/script.hpp"
#include "engine/scene/node.hpp"

using namespace engine;

namespace {

// Parsing a 10,000-line script of mixed actions, as a long scenario would have.
void ParseTenThousandLineScript(benchmark::State& state) {
  std::string text;
  // Each pass writes four lines that share one time, half a second after the pass before: 2,500
  // passes give 10,000 lines, the last at 1249.5.
  for (int i = 0; i < 2500; ++i) {
    const std::string at = std::to_string(i * 0.5);
    text += "{\"at\":" + at + ",\"tap\":[480,320]}\n";
    text += "{\"at\":" + at + ",\"tap\":\"exitPanel/text/yes\"}\n";
    text += "{\"at\":" + at + ",\"drag\":{\"path\":[[0,0],[480,320],[960,640]],\"moves\":20}}\n";
    text += "{\"at\":" + at + ",\"host\":{\"calling_method_name\":\"returnFromAD\",\"calling_method_params\":{}}}\n";
  }
  for (auto _ : state) {
    auto script = parseScript(text, nullptr);
    benchmark::DoNotOptimize(script);
  }
  state.counters["lines"] = 10000;
}
BENCHMARK(ParseTenThousandLineScript)->Unit(benchmark::kMillisecond);

// A tap by name whose node is the last of 1,000 in depth-first order.
void TapLookupInThousandNodes(benchmark::State& state) {
  auto root = Node::create();
  Node* last = nullptr;
  for (int g = 0; g < 20; ++g) {
    auto group = Node::create();
    group->setName("group" + std::to_string(g));
    for (int c = 0; c < 49; ++c) {
      auto leaf = Node::create();
      leaf->setName("leaf" + std::to_string(c));
      leaf->setContentSize({10, 10});
      last = leaf.get();
      group->addChild(leaf);
    }
    root->addChild(group);
  }
  for (auto _ : state) {
    // Leaf names repeat in each group, so the path needs group19 to reach the node kept in last.
    Node* found = findNodeByPath(*root, "group19/leaf48");
    if (found != last) state.SkipWithError("found the wrong node");
    benchmark::DoNotOptimize(worldCentre(*found));
  }
}
BENCHMARK(TapLookupInThousandNodes)->Unit(benchmark::kMicrosecond);

}  // namespace
