#pragma once

#include <optional>

#include "engine/event/events.hpp"

namespace engine {

// The device accelerometer switch. While enabled, the latest reading that the
// host submitted is delivered to the event dispatcher's acceleration listeners
// at most once per interval, from the frame loop; while disabled, readings are
// dropped. Off until enabled; the interval is 1/60 s until set. Desktop and
// headless hosts usually have no sensor, and then nothing is ever delivered.
class Accelerometer {
 public:
  static Accelerometer& instance();

  void setEnabled(bool on);
  bool isEnabled() const { return enabled_; }
  // Seconds between deliveries (of the virtual frame clock).
  void setInterval(double seconds) { interval_ = seconds; }
  double interval() const { return interval_; }

  // A reading from the host's sensor, in units of g.
  void submit(const Acceleration& reading);

 private:
  Accelerometer() = default;
  void tick(double dt);

  bool enabled_ = false;
  double interval_ = 1.0 / 60.0;
  double sinceDelivery_ = 0;
  std::optional<Acceleration> pending_;
};

}  // namespace engine
