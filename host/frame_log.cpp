/*
 * Splits a frame's time by taking marks in a fixed order: stepStarts, stepEnds, drawStarts,
 * presented. Each of the first three keeps a clock reading and a copy of the running render costs,
 * and presented writes the differences between them as one line.
 */
#include "frame_log.hpp"

#include <ctime>

namespace host {
namespace {

double millis(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Counts the calling thread only, so stepStarts and presented must run on the same thread.
double threadCpuMillis() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6;
}

}  // namespace

bool FrameLog::open(const std::string& path) {
  // Success without a file: presented then returns at once.
  if (path.empty()) return true;
  file_ = std::fopen(path.c_str(), "w");
  return file_ != nullptr;
}

FrameLog::~FrameLog() {
  if (file_) std::fclose(file_);
}

void FrameLog::stepStarts() {
  stepStart_ = Clock::now();
  stepStartCpu_ = threadCpuMillis();
  atStep_ = engine::renderCosts();
}

void FrameLog::stepEnds() {
  stepEnd_ = Clock::now();
  atStepEnd_ = engine::renderCosts();
}

void FrameLog::drawStarts() {
  drawStart_ = Clock::now();
  atDraw_ = engine::renderCosts();
}

void FrameLog::presented(double gameSeconds) {
  if (!file_) return;
  const Clock::time_point now = Clock::now();
  const engine::RenderCosts& costs = engine::renderCosts();
  // Decoding inside the step is taken out of build_ms: a 10 ms step with 4 ms of decoding reports
  // 6.
  const double stepDecode = (atStepEnd_.decodeSeconds - atStep_.decodeSeconds) * 1000;
  const double drawDecode = (costs.decodeSeconds - atDraw_.decodeSeconds) * 1000;
  const double decode = (costs.decodeSeconds - atStep_.decodeSeconds) * 1000;
  const double ahead = (atDraw_.uploadSeconds - atStepEnd_.uploadSeconds) * 1000;
  const double upload = (costs.uploadSeconds - atDraw_.uploadSeconds) * 1000;
  // The first frame has no predecessor, so its gap is 0.
  const double gap = frame_ == 0 ? 0 : millis(now - lastPresent_);
  std::fprintf(file_,
               "{\"frame\":%lu,\"t\":%.3f,\"gap_ms\":%.2f,\"build_ms\":%.2f,\"decode_ms\":%.2f,\"ahead_ms\":%.2f,"
               "\"upload_ms\":%.2f,\"draw_ms\":%.2f,\"cpu_ms\":%.2f}\n",
               frame_, gameSeconds, gap, millis(stepEnd_ - stepStart_) - stepDecode, decode, ahead, upload,
               millis(now - drawStart_) - drawDecode - upload, threadCpuMillis() - stepStartCpu_);
  ++frame_;
  lastPresent_ = now;
}

}  // namespace host
