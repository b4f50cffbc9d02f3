/*
 * Steps the game through frames on its own clock while a script acts on it. Each frame advances
 * the clock, updates the script player and then runs the director's main loop. Once a stop is
 * recorded, frame keeps returning false and the first status stands.
 */
#include "engine/automation/frame_runner.hpp"

#include "engine/base/trace.hpp"
#include "engine/scene/director.hpp"

namespace engine {
namespace {
// The clock sums 1/30 steps; a limit of whole frames must not miss by rounding.
constexpr double kClockSlack = 1e-6;
}  // namespace

FrameRunner::FrameRunner(Application& app, Script script, double seconds)
    : player_(std::move(script), app), seconds_(seconds) {
  // The callback captures this, so the destructor has to remove it.
  trace::setClock([this] { return clock_; });
}

FrameRunner::~FrameRunner() { trace::setClock(nullptr); }

bool FrameRunner::stop(int status) {
  stopped_ = true;
  status_ = status;
  return false;
}

bool FrameRunner::frame() {
  Director& director = Director::instance();
  if (stopped_) return false;
  if (director.isEndRequested()) return stop(0);
  // A limit of zero or less means no limit.
  if (seconds_ > 0 && clock_ + kClockSlack >= seconds_) return stop(0);
  clock_ += director.animationInterval();
  player_.update(clock_);
  switch (player_.failure()) {
    case ScriptPlayer::Failure::None: break;
    case ScriptPlayer::Failure::Unplayable: return stop(kScriptFailure);
    case ScriptPlayer::Failure::Timeout: return stop(kWaitTimedOut);
  }
  // Asked again because the script may just have requested the end; the main loop is then skipped.
  if (player_.quitRequested() || director.isEndRequested()) return stop(0);
  director.mainLoop();
  return true;
}

}  // namespace engine
