#pragma once

#include "engine/automation/script_player.hpp"

namespace engine {

class Application;

// The host's frame loop without its platform: a runner clock that advances one
// director step (1/30 s) per frame even while the director's animation is
// stopped (background), the script played against that clock, and the reasons
// to stop. While it lives it stamps the trace with its clock.
class FrameRunner {
 public:
  // Exit status when a script line could not be played.
  static constexpr int kScriptFailure = 2;
  // Exit status when the trace event a line waited for did not come in time.
  static constexpr int kWaitTimedOut = 3;

  // Stops once the clock reaches seconds (0: no limit). app must outlive the runner.
  FrameRunner(Application& app, Script script, double seconds);
  ~FrameRunner();
  FrameRunner(const FrameRunner&) = delete;
  FrameRunner& operator=(const FrameRunner&) = delete;

  // One frame: advances the clock, plays what the script has due, steps the
  // director. False, without stepping, once the run is over: the time limit is
  // reached, the script quit or failed, or Director::end() was asked for.
  bool frame();

  // Runner seconds since start.
  double clock() const { return clock_; }
  // 0 for a normal end, kScriptFailure or kWaitTimedOut after a failed script line.
  int exitStatus() const { return status_; }

 private:
  bool stop(int status);

  ScriptPlayer player_;
  double seconds_;
  double clock_ = 0;
  bool stopped_ = false;
  int status_ = 0;
};

}  // namespace engine
