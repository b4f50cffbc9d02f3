// How the cost of tree work grows with the tree: binding a timeline whose
// tracks name every node, removing every child one by one, and a touch on a
// scene full of nodes. Run at 1,000, 10,000 and 30,000 nodes; linear work
// takes three times as long at 30,000 as at 10,000.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/log.hpp"
#include "engine/event/event_dispatcher.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/draw_order.hpp"
#include "engine/scene/scene.hpp"
#include "engine/timeline/scene_loader.hpp"

namespace {

using namespace engine;

constexpr int kGroup = 100;  // nodes per branch, so that the tree has depth

std::string nodeName(int i) { return std::string("n").append(std::to_string(i)); }

// Nodes n0 .. n(count-1) in branches of kGroup below root.
Ptr<Node> tree(int count) {
  Ptr<Node> root = Node::create();
  Node* branch = nullptr;
  for (int i = 0; i < count; ++i) {
    Ptr<Node> node = Node::create();
    node->setName(nodeName(i));
    if (i % kGroup == 0) {
      branch = node.get();
      root->addChild(node);
    } else {
      branch->addChild(node);
    }
  }
  return root;
}

// A timeline file with one position track per node of tree(count).
std::string writeTimeline(int count) {
  const auto dir = std::filesystem::temp_directory_path() / "glimmora-tree-bench";
  std::filesystem::create_directories(dir);
  const std::string file = "tracks" + std::to_string(count) + ".csb";
  std::ofstream out(dir / file);
  out << R"({"format": "glimmora-scene", "version": 1, "timeline": {"duration": 60, "tracks": [)";
  for (int i = 0; i < count; ++i) {
    out << (i ? "," : "") << R"({"node": ")" << nodeName(i)
        << R"(", "property": "position", "keys": [{"frame": 0, "value": [0, 0]}, {"frame": 60, "value": [10, 5]}]})";
  }
  out << "]}}";
  FileUtils::instance().reset();
  FileUtils::instance().setAssetRoot(dir.string());
  setLogQuiet(true);
  return file;
}

// Binding happens the first time a timeline sets values on its node.
void BM_BindTimeline(benchmark::State& state) {
  const int count = int(state.range(0));
  const Ptr<Timeline> loaded = SceneLoader::loadTimeline(writeTimeline(count));
  const Ptr<Node> root = tree(count);
  for (auto _ : state) {
    Timeline* timeline = static_cast<Timeline*>(root->runAction(loaded->clone()));
    timeline->gotoFrameAndPause(30);
    root->stopAllActions();
  }
  SceneLoader::clearCache();
}
BENCHMARK(BM_BindTimeline)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

// For reference: one walk over the same tree, in drawing order.
void BM_WalkTree(benchmark::State& state) {
  const Ptr<Node> root = tree(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(drawOrder(*root, true));
}
BENCHMARK(BM_WalkTree)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

// Children of a running node, removed in the order they were added, then in
// the opposite order.
void BM_RemoveChildren(benchmark::State& state) {
  const int count = int(state.range(0));
  const bool backwards = state.range(1) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    Ptr<Node> parent = Node::create();
    parent->onEnter();
    std::vector<Ptr<Node>> children;
    for (int i = 0; i < count; ++i) {
      children.push_back(Node::create());
      parent->addChild(children.back());
    }
    state.ResumeTiming();
    if (backwards) {
      for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->removeFromParent();
    } else {
      for (const Ptr<Node>& child : children) child->removeFromParent();
    }
    state.PauseTiming();
    parent->onExit();
    children.clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RemoveChildren)
    ->ArgsProduct({{1000, 10000, 30000}, {0, 1}})
    ->ArgNames({"nodes", "backwards"})
    ->Unit(benchmark::kMillisecond);

// A tap on a scene of count nodes with one touch listener; the tree does not
// change between taps.
void BM_TapOnBigScene(benchmark::State& state) {
  auto& director = Director::instance();
  director.reset();
  Ptr<Scene> scene = Scene::create();
  scene->addChild(tree(int(state.range(0))));
  director.runWithScene(scene);
  auto listener = make<TouchListener>();
  listener->onTouchBegan = [](const Touch&) { return true; };
  director.eventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene->children().front().get());
  for (auto _ : state) {
    director.eventDispatcher().touchBegan(0, {100, 100});
    director.eventDispatcher().touchEnded(0, {100, 100});
  }
  director.reset();
}
BENCHMARK(BM_TapOnBigScene)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);

}  // namespace
