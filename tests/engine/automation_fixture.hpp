/*
 * Runs automation scripts against a real director and records the touches that come out. A test
 * passes script lines to play(), which parses them, builds a fresh runner and calls frame() until
 * the run ends; touches reach the listener on the layer, and record() stamps them with the frame
 * taken from the runner's clock. Each play() starts that clock from zero but keeps the scene and
 * the touches recorded so far, so a test that plays several scripts clears the list in between.
 */
#pragma once

// The script player and runner clock in process: a scene whose layer records
// every touch with the frame it arrived on.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/app/application.hpp"
#include "engine/automation/frame_runner.hpp"
#include "engine/automation/host_messages.hpp"
#include "engine/event/event_dispatcher.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/scene.hpp"

namespace automation_fixture {

using namespace engine;

// Behaves as the game does in the background: the director stops stepping.
class PausingApp : public Application {
 public:
  // Counts the lifecycle calls so that tests can check that each script line arrived once.
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override {
    ++backgrounds;
    Director::instance().stopAnimation();
  }
  void applicationWillEnterForeground() override {
    ++foregrounds;
    Director::instance().startAnimation();
  }
  int backgrounds = 0;
  int foregrounds = 0;
};

struct Touched {
  int frame;
  char phase;  // D(own), M(ove), U(p)
  Vec2 point;
  // Frame and phase must match exactly. Points get a small tolerance because they may come out of
  // scaling, rotation or interpolation.
  bool operator==(const Touched& o) const {
    return frame == o.frame && phase == o.phase && std::abs(point.x - o.point.x) < 1e-9 &&
           std::abs(point.y - o.point.y) < 1e-9;
  }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Touched.
inline void PrintTo(const Touched& t, std::ostream* os) {
  *os << "{" << t.frame << " " << t.phase << " " << t.point.x << "," << t.point.y << "}";
}

// With the default anchor, position is the centre of the box; with {0, 0} it is the bottom-left
// corner.
inline Ptr<Node> box(const char* name, Vec2 position, Size size, Vec2 anchor = {0.5, 0.5}) {
  auto node = Node::create();
  node->setName(name);
  node->setPosition(position);
  node->setContentSize(size);
  node->setAnchorPoint(anchor);
  return node;
}

class Automation : public testing::Test {
 protected:
  void SetUp() override {
    Director::instance().reset();
    scene_ = Scene::create();
    layer_ = Layer::create();
    layer_->setName("menu");
    scene_->addChild(layer_);
    Director::instance().runWithScene(scene_);

    auto touch = TouchListener::create();
    touch->onTouchBegan = [this](const Touch& t) { return record('D', t); };
    touch->onTouchMoved = [this](const Touch& t) { record('M', t); };
    touch->onTouchEnded = [this](const Touch& t) { record('U', t); };
    Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(touch, layer_.get());
  }

  void TearDown() override {
    // Handlers set by tests may capture their local variables by reference, and those are gone by
    // now.
    setHostMessageHandler(nullptr);
    runner_.reset();
    Director::instance().reset();
  }

  // Plays the script until the runner stops; seconds 0 leaves only the script to stop it.
  FrameRunner& play(const std::vector<std::string>& lines, double seconds) {
    std::string text, error;
    for (const std::string& line : lines) text += line + "\n";
    auto script = parseScript(text, &error);
    // Not an ASSERT, since the function returns a value: a script that fails to parse is reported
    // and an empty one is run instead.
    EXPECT_TRUE(script) << error;
    runner_ = std::make_unique<FrameRunner>(app_, script ? *script : Script{}, seconds);
    // The cap of 3000 frames, 100 s at 30 frames a second, keeps a script that never stops from
    // hanging the test.
    for (int frame = 0; frame < 3000 && runner_->frame(); ++frame) {
    }
    // The reference lasts until the next play() or TearDown, which replace or destroy the runner.
    return *runner_;
  }

  // The clock is in seconds at 30 frames each, so 0.1 s is frame 3; rounding absorbs
  // floating-point error.
  int frameNow() const { return int(std::lround(runner_->clock() * 30)); }

  bool record(char phase, const Touch& t) {
    touches_.push_back({frameNow(), phase, t.location});
    // The result serves onTouchBegan; the moved and ended callbacks ignore it.
    return true;
  }

  PausingApp app_;
  Ptr<Scene> scene_;
  Ptr<Layer> layer_;
  std::unique_ptr<FrameRunner> runner_;
  std::vector<Touched> touches_;
};

}  // namespace automation_fixture
