#pragma once

#include <string_view>
#include <vector>

#include "engine/base/random.hpp"
#include "engine/nodes/particle_config.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/node.hpp"

namespace engine {

// One live particle, as the renderer reads it.
struct Particle {
  // World (design-space) position of its centre. Particles are "free": once
  // emitted they stay where the world puts them, so moving the system, or any
  // ancestor, afterwards leaves a trail instead of dragging them along.
  Vec2 position;
  // Edge of the square, in points; not scaled by the system's ancestors.
  double size = 0;
  // Degrees, clockwise.
  double rotation = 0;
  // Straight RGBA, each 0..1; alpha is to be multiplied by the node's cascaded opacity.
  double r = 1, g = 1, b = 1, a = 1;
};

// An emitter loaded from a particle .plist (docs/particle-format.md). While
// active it emits from its position (its anchor point), taken into world space
// at each birth, and it simulates in update(), every frame while it is in a
// running scene.
// It draws from a generator of its own, so the process-wide Random48 sequence is
// never touched, and two systems of one file stepped alike hold the same
// particles.
//
// A file that is missing or cannot be read gives one log line and an empty,
// inactive system.
class ParticleSystem : public Node {
 public:
  static Ptr<ParticleSystem> create(std::string_view plistFile);
  ParticleSystem();
  ~ParticleSystem() override;
  std::string_view className() const override { return "ParticleSystem"; }

  // Starts emitting again from the start of the duration; live particles go.
  void resetSystem();
  // Stops emitting; live particles live out their lives.
  void stopSystem();
  // True while emitting.
  bool isActive() const { return active_; }
  // True when the file loaded.
  bool isLoaded() const { return loaded_; }

  // Index order is birth order; valid until the next update or reset.
  const std::vector<Particle>& particles() const { return particles_; }
  const ParticleConfig& config() const { return config_; }
  BlendMode blendMode() const { return config_.blend; }
  // Null when the file names no picture or it cannot be loaded.
  Texture* texture() const { return texture_.get(); }

  void onEnter() override;
  void update(double dt) override;
  // Each live particle as a square of its picture in world space, in the file's
  // blend mode; world is not used. Nothing without a picture.
  void draw(Renderer& renderer, const Affine& world, double opacity) override;

 private:
  struct Motion;

  void emit();
  // False once the particle's life is over.
  bool advance(Particle& p, Motion& m, double dt) const;
  // Evenly drawn in -1..1.
  double spread();
  double vary(const Varied& v) { return v.value + v.variance * spread(); }

  ParticleConfig config_;
  bool loaded_ = false;
  Ptr<Texture> texture_;
  std::vector<Particle> particles_;
  std::vector<Motion> motion_;
  Random48 random_;
  bool active_ = false;
  double elapsed_ = 0;
  double emitCounter_ = 0;
};

}  // namespace engine
