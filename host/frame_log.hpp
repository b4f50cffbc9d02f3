#pragma once

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/render/render_costs.hpp"

namespace host {

// Writes one JSON line per window frame: the game time, the wall-clock gap
// since the previous frame was presented, and where the frame's time went
// (the step with its scene building, picture decoding, uploading ahead in the
// time the step left, uploading and drawing once the frame was due), all in
// milliseconds, and the main thread's processor time in the frame, waits left
// out. For finding dropped frames; the game never reads it.
class FrameLog {
 public:
  // Writes nothing when path is empty; false when the file cannot be made.
  bool open(const std::string& path);
  ~FrameLog();

  void stepStarts();
  void stepEnds();
  void drawStarts();
  void presented(double gameSeconds);

 private:
  using Clock = std::chrono::steady_clock;

  std::FILE* file_ = nullptr;
  unsigned long frame_ = 0;
  Clock::time_point stepStart_, stepEnd_, drawStart_, lastPresent_;
  double stepStartCpu_ = 0;
  engine::RenderCosts atStep_, atStepEnd_, atDraw_;
};

}  // namespace host
