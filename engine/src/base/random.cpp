/*
 * Steps a 48-bit linear congruential generator with the constants and seeding of the POSIX rand48
 * family.
 */
#include "engine/base/random.hpp"

namespace engine {
namespace {
constexpr std::uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr std::uint64_t kIncrement = 0xB;
constexpr std::uint64_t kMask = (1ULL << 48) - 1;
}  // namespace

std::int32_t Random48::next() {
  // Unsigned overflow is harmless here, as the mask keeps only the low 48 bits.
  state_ = (kMultiplier * state_ + kIncrement) & kMask;
  // The top 31 bits remain, so the result is never negative.
  return static_cast<std::int32_t>(state_ >> 17);
}

void Random48::seed(std::uint32_t value) { state_ = (std::uint64_t{value} << 16) | 0x330E; }

Random48& Random48::shared() {
  static Random48 generator;
  return generator;
}

}  // namespace engine
