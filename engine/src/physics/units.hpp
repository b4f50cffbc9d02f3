#pragma once

#include <box2d/box2d.h>

#include "engine/base/math.hpp"

namespace engine::physics {

// Box2D is tuned for objects of 0.1 to 10 metres; a screen is 30 x 20 of these.
constexpr double kPointsPerMetre = 32;

inline b2Vec2 toMetres(Vec2 p) {
  return {static_cast<float>(p.x / kPointsPerMetre), static_cast<float>(p.y / kPointsPerMetre)};
}
inline Vec2 toPoints(b2Vec2 p) { return {p.x * kPointsPerMetre, p.y * kPointsPerMetre}; }

}  // namespace engine::physics
