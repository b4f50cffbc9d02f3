#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.hpp"
#include "engine/render/blend_mode.hpp"

namespace engine {

// A value and its spread: each particle takes value ± variance, evenly drawn.
struct Varied {
  double value = 0;
  double variance = 0;
};

struct VariedColour {
  Varied r{1}, g{1}, b{1}, a{1};
};

// The settings of a particle file. Lengths in points, angles in degrees (0 is
// right, counter-clockwise), times in seconds, colours 0..1.
struct ParticleConfig {
  enum class Mode { Gravity, Radial };

  int maxParticles = 0;
  double duration = -1;  // seconds of emission; negative: for ever
  Mode mode = Mode::Gravity;
  double emissionRate = 0;  // particles per second
  Varied lifespan;
  Varied angle;
  Vec2 sourceVariance;

  // Gravity mode.
  Varied speed;
  Vec2 gravity;
  Varied radialAcceleration;
  Varied tangentialAcceleration;

  // Radial mode: the distance goes from maxRadius to minRadius over a life.
  Varied maxRadius;
  double minRadius = 0;
  Varied rotatePerSecond;

  Varied startSize, finishSize;  // finishSize.value < 0: keep the start size
  Varied rotationStart, rotationEnd;
  VariedColour startColour, finishColour;
  BlendMode blend = BlendMode::Normal;
  std::string textureFile;  // as written in the file
};

// Reads a particle .plist (XML property list, one <dict>). Returns nullopt with
// the reason in error when the text is not such a file.
std::optional<ParticleConfig> parseParticleConfig(std::string_view xml, std::string* error);

}  // namespace engine
