#pragma once

#include <cstdint>

namespace engine {

// 48-bit linear congruential generator with the constants and unseeded state of
// POSIX lrand48, so every platform draws the same sequence.
class Random48 {
 public:
  // Non-negative values in [0, 2^31).
  std::int32_t next();
  void seed(std::uint32_t value);

  // The process-wide generator; the game never seeds it.
  static Random48& shared();

 private:
  std::uint64_t state_ = 0x1234ABCD330EULL;
};

}  // namespace engine
