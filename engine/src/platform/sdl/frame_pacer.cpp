/*
 * Paces frames against a running due time in milliseconds, so rounding in one sleep does not add
 * up.
 */
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/app/window.hpp"

namespace engine {

void FramePacer::wait(double interval) {
  constexpr double kMaxFramesBehind = 3;
  const double step = interval * 1000;
  const double now = double(SDL_GetTicks64());
  // At 1/60 s, over 50 ms late drops the backlog; smaller delays are caught up by skipping sleeps.
  if (nextDue_ < 0 || now > nextDue_ + kMaxFramesBehind * step) nextDue_ = now;
  if (nextDue_ > now) SDL_Delay(Uint32(std::ceil(nextDue_ - now)));
  nextDue_ += step;
}

double FramePacer::secondsLeft() const {
  // Negative means no due time is set yet.
  if (nextDue_ < 0) return 0;
  return std::max(0.0, nextDue_ - double(SDL_GetTicks64())) / 1000;
}

}  // namespace engine
