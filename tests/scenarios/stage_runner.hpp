#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "scenarios/promotion_stage.hpp"
#include "support/scenario.hpp"

// Plays the promotion stage in this process as the headless host plays the
// game: the generated assets, a fresh data folder and settings store, the
// automation script on the runner's clock, the trace, and a software renderer
// for screenshots. Outgoing bridge messages reach a host peer that takes them.
namespace stage {

struct Run {
  Kind kind = Kind::Menu;
  std::vector<std::string> script = {};
  double seconds = 10;
  // Draws web pages as the window does, so that screenshots show them.
  bool desktopWeb = false;
};

struct Result {
  int status = -1;  // the runner's exit status, as the host would exit
  scenario::Trace trace;
  scenario::TempDir dir;  // holds data/ (the writable folder) and trace.jsonl
  std::filesystem::path dataDir() const { return dir.path() / "data"; }
};

// Whether the generated assets are there to play with.
bool haveAssets();
Result play(const Run& run);

}  // namespace stage
