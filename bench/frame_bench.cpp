/*
 * Times one director step over a thousand animated nodes. It creates no renderer, so the figure
 * covers stepping and not drawing. The tree is built and handed to the director before timing
 * starts, and the director is reset at both ends.
 */
#include <benchmark/benchmark.h>

#include "engine/action/actions.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/scene.hpp"

using namespace engine;

namespace {

constexpr int kGroups = 20;
constexpr int kPerGroup = 49;  // 20 groups + 980 leaves: 1,000 nodes, each running one action

Ptr<Action> loop(int i) {
  // Step lengths run from 0.20 to 0.36 s by index, so neighbours fall out of step. The moves
  // cancel and scale and opacity end at 1 and 255, so repeating does not drift.
  const double d = 0.2 + 0.01 * (i % 17);
  return repeatForever(sequence({moveBy(d, {10, 5}), scaleTo(d, 1.25), fadeTo(d, 96),
                                 moveBy(d, {-10, -5}), scaleTo(d, 1), fadeTo(d, 255)}));
}

// One frame of the director over a tree of 1,000 nodes with 1,000 actions running.
void FrameWithThousandNodesAndActions(benchmark::State& state) {
  Director& director = Director::instance();
  director.reset();
  auto scene = Scene::create();
  int index = 0;
  for (int g = 0; g < kGroups; ++g) {
    auto group = Node::create();
    group->runAction(loop(index++));
    for (int c = 0; c < kPerGroup; ++c) {
      auto leaf = Node::create();
      leaf->setPosition(c * 19.0, g * 31.0);
      leaf->setContentSize({32, 32});
      leaf->runAction(loop(index++));
      group->addChild(leaf);
    }
    scene->addChild(group);
  }
  director.runWithScene(scene);
  for (auto _ : state) director.mainLoop();
  state.counters["nodes"] = index;
  director.reset();
}

}  // namespace

BENCHMARK(FrameWithThousandNodesAndActions)->Unit(benchmark::kMicrosecond);
