#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/scene.hpp"
#include "game/scenes/Activities.hpp"
#include "support/scenario.hpp"

// Plays a scene of this process under an automation script, as the glimmora
// binary plays the game: the game's assets and search paths, settings in a
// fresh data directory, the trace, a software renderer for captures, and a host
// side that records what the bridge sends and delivers the script's host
// messages. For parts that no scene of the game reaches yet (they stand in for
// those scenes) and for tests that must act between frames. One play per test;
// everything is undone after each test.
class InProcessGame : public ::testing::Test {
 public:
  // Whether the generated assets are there to play with.
  static bool haveAssets();

 protected:
  struct Run {
    std::function<engine::Ptr<engine::Scene>()> firstScene;
    std::vector<std::string> script = {};
    double seconds = 10;
    // Runs the game's own start-up first (settings, feed requests, the policy
    // scene) and puts firstScene, if any, up in its place, as a scene entered later.
    bool afterStartUp = false;
    // Draws web pages as the window does, so that screenshots show them.
    bool desktopWeb = false;
    // Called after every frame with the runner's clock.
    std::function<void(double now)> everyFrame = {};
    // Plays as --phone-flow does: loading screens, big banners, the demo
    // promotion, links without the parent gate.
    bool phoneFlow = false;
  };

  void SetUp() override;
  void TearDown() override;

  // The trace of the run. The scenes stay until the test ends, to be looked at.
  scenario::Trace play(const Run& run);
  std::filesystem::path dataDir() const { return dir_.path() / "data"; }
  // The runner's exit status, as the host would exit; -1 before the run.
  int exitStatus() const { return exitStatus_; }
  // How many nodes of the running scene, the scene included, have this class name.
  static int nodesOfClass(std::string_view className);
  // Activities that stand in for the game's own until the test ends.
  static void standIn(std::span<const game::Activity> rows) { game::useActivities(rows); }

  // Every message the bridge sent to the host side, as its text.
  std::vector<std::string> sent;

 private:
  scenario::TempDir dir_;
  int exitStatus_ = -1;
};
