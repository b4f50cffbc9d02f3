#pragma once

#include <string>

#include "engine/app/launch_options.hpp"
#include "engine/app/window.hpp"

namespace host {

// What the command line asks for. Empty paths mean "not given".
struct HostFlags {
  bool headless = false;
  std::string script;
  std::string trace;
  double seconds = 0;  // game seconds to run; 0 runs until the game or the script ends
  std::string dataDir;
  std::string assets;
  bool adPlaceholders = false;  // draw stand-ins where a phone shows advertisements
  std::string frameTimes;       // a window run writes each frame's timing here
  std::string picturesDir;      // where photos go; empty: the desktop's, or DATA/pictures headless
  bool verbose = false;         // every log line to stderr, not only warnings and errors
  engine::WindowOptions window;
  engine::LaunchOptions launch;
};

struct ParsedFlags {
  enum class Outcome { Run, Help, Error };
  Outcome outcome = Outcome::Run;
  HostFlags flags;
  std::string error;  // for Outcome::Error: what is wrong, in one line
};

ParsedFlags parseFlags(int argc, char** argv);
// The text that --help prints.
const char* usage();

}  // namespace host
