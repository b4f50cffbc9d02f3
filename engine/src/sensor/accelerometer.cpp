/*
 * Passes sensor readings to the event dispatcher at a pace set by interval_, driven by a scheduler
 * entry that exists while enabled. submit keeps just the latest reading, so those that arrive
 * between deliveries are overwritten.
 */
#include "engine/sensor/accelerometer.hpp"

#include "engine/event/event_dispatcher.hpp"
#include "engine/scene/director.hpp"

namespace engine {
namespace {
constexpr const char* kTickKey = "engine.accelerometer";
}

Accelerometer& Accelerometer::instance() {
  static Accelerometer accelerometer;
  return accelerometer;
}

void Accelerometer::setEnabled(bool on) {
  enabled_ = on;
  pending_.reset();
  sinceDelivery_ = interval_;  // the first reading goes out at the next frame
  Scheduler& scheduler = Director::instance().scheduler();
  if (on) {
    scheduler.schedule(kTickKey, [this](double dt) { tick(dt); });
  } else {
    scheduler.unschedule(kTickKey);
  }
}

void Accelerometer::submit(const Acceleration& reading) {
  if (enabled_) pending_ = reading;
}

void Accelerometer::tick(double dt) {
  sinceDelivery_ += dt;
  // The margin allows for rounding: steps of 1/30 may sum to just under 0.1, which would cost a
  // frame.
  if (!pending_ || sinceDelivery_ + 1e-9 < interval_) return;
  sinceDelivery_ = 0;
  const Acceleration reading = *pending_;
  pending_.reset();
  Director::instance().eventDispatcher().acceleration(reading);
}

}  // namespace engine
