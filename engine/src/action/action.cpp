/*
 * Turns frame time into the progress that update() receives, landing on exactly 1 at the end, and
 * keeps the overshoot in leftover_ for a caller to use.
 */
#include "engine/action/action.hpp"

#include <algorithm>

namespace engine {

void FiniteTimeAction::start(Node* target) {
  Action::start(target);
  elapsed_ = 0;
  leftover_ = 0;
  done_ = false;
}

void FiniteTimeAction::step(double dt) {
  if (done_ || !target()) return;
  elapsed_ += dt;
  const bool reachedEnd = elapsed_ + kTimeEpsilon >= duration_;
  update(reachedEnd || duration_ == 0 ? 1.0 : elapsed_ / duration_);
  if (reachedEnd) {
    done_ = true;
    leftover_ = std::max(0.0, elapsed_ - duration_);
  }
}

}  // namespace engine
