#pragma once

#include <cstdint>

namespace engine {

// 48-bit linear congruential generator with the constants of POSIX lrand48 and
// the unseeded state of the GNU C library's (all zero bits), so that it draws the
// sequence that an unseeded lrand48 draws here, on every platform.
class Random48 {
 public:
  // Non-negative values in [0, 2^31).
  std::int32_t next();
  void seed(std::uint32_t value);

  // The process-wide generator; the game never seeds it.
  static Random48& shared();

 private:
  std::uint64_t state_ = 0;
};

}  // namespace engine
