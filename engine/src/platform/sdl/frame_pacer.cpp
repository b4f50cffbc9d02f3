/*
 * Holds the loop to a steady rate by sleeping until a due time that moves on one interval per
 * call.
 */
#include <SDL.h>

#include <cmath>

#include "engine/app/window.hpp"

namespace engine {

void FramePacer::wait(double interval) {
  constexpr double kMaxFramesBehind = 3;
  const double step = interval * 1000;
  const double now = double(SDL_GetTicks64());
  // After a lag of more than three frames the schedule restarts from now, so lost frames are not
  // made up in a burst.
  if (nextDue_ < 0 || now > nextDue_ + kMaxFramesBehind * step) nextDue_ = now;
  nextDue_ += step;
  if (nextDue_ > now) SDL_Delay(Uint32(std::ceil(nextDue_ - now)));
}

}  // namespace engine
