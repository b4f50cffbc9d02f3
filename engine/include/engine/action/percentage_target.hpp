#pragma once

namespace engine {

// A node with a 0..100 percentage that progressTo can drive (progress timers).
class PercentageTarget {
 public:
  virtual ~PercentageTarget() = default;
  virtual double percentage() const = 0;
  virtual void setPercentage(double percentage) = 0;
};

}  // namespace engine
