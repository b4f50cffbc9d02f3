#pragma once

#include <chrono>

namespace engine {

// Wall-clock seconds the main thread has spent since the process started on
// the picture work that a frame's scene does not see: decoding a picture or
// waiting for a decoder, and handing pictures to the renderer. A host reads
// the difference around a frame to tell where its time went; nothing in the
// game depends on these.
struct RenderCosts {
  double decodeSeconds = 0;
  double uploadSeconds = 0;
};

RenderCosts& renderCosts();

// Adds the seconds of its own lifetime to one of those totals.
class CostTimer {
 public:
  explicit CostTimer(double& total) : total_(total), start_(std::chrono::steady_clock::now()) {}
  ~CostTimer() { total_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
  CostTimer(const CostTimer&) = delete;
  CostTimer& operator=(const CostTimer&) = delete;

 private:
  double& total_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
