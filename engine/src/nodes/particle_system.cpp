/*
 * Simulates particles described by a ParticleConfig. create loads the file and resets the system,
 * onEnter schedules update, and each update first ages the living particles through advance and
 * then emits new ones as rate and room allow. particles_ holds what a particle looks like and
 * motion_ how it changes; the two arrays are parallel, so every insertion, move and removal must
 * be made in both. Positions are in world space.
 */
#include "engine/nodes/particle_system.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/action/action.hpp"
#include "engine/base/log.hpp"
#include "engine/files/file_utils.hpp"

namespace engine {

// The hidden state of the particle at the same index in particles_. The rates are per second and
// fixed at birth; offset, velocity, angle, radius and timeToLive change in advance.
struct ParticleSystem::Motion {
  Vec2 origin;    // emitter's world position at birth
  Vec2 offset;    // from origin
  Vec2 velocity;  // gravity mode, points per second
  double radialAcceleration = 0, tangentialAcceleration = 0;
  double angle = 0, degreesPerSecond = 0, radius = 0, radiusPerSecond = 0;  // radial mode
  double deltaSize = 0, deltaRotation = 0;
  double dr = 0, dg = 0, db = 0, da = 0;  // colour change per second
  double timeToLive = 0;
};

namespace {

double unit(double v) { return std::clamp(v, 0.0, 1.0); }

// A picture "fire.png" named in "effects/a.plist" is first sought as "effects/fire.png"; if that
// does not exist, the bare name goes to the texture cache.
Ptr<Texture> textureBeside(const std::string& plistPath, const std::string& picture) {
  if (picture.empty()) return nullptr;
  const std::string beside = (std::filesystem::path(plistPath).parent_path() / picture).string();
  return TextureCache::instance().addImage(FileUtils::instance().exists(beside) ? beside : picture);
}

}  // namespace

// Defined here, after Motion is complete, because destroying motion_ needs the full type.
ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

Ptr<ParticleSystem> ParticleSystem::create(std::string_view plistFile) {
  auto system = make<ParticleSystem>();
  const std::string name(plistFile);
  const std::optional<std::string> text = FileUtils::instance().readFile(name);
  // Stands when the file could not be read; otherwise the parser overwrites it on failure. Either
  // way the caller gets an unloaded system, not null, on which resetSystem does nothing.
  std::string error = "file not found";
  std::optional<ParticleConfig> config = text ? parseParticleConfig(*text, &error) : std::nullopt;
  if (!config) {
    logError("particle", "cannot load particle file " + name + ": " + error);
    return system;
  }
  system->config_ = std::move(*config);
  system->config_.maxParticles = std::max(0, system->config_.maxParticles);
  system->texture_ = textureBeside(FileUtils::instance().fullPathFor(name), system->config_.textureFile);
  system->loaded_ = true;
  system->resetSystem();
  return system;
}

void ParticleSystem::resetSystem() {
  if (!loaded_) return;
  active_ = true;
  elapsed_ = 0;
  emitCounter_ = 0;
  particles_.clear();
  motion_.clear();
}

// Ends emission only: living particles go on until their time is up, whereas resetSystem drops
// them at once.
void ParticleSystem::stopSystem() {
  active_ = false;
  emitCounter_ = 0;
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

// Maps a draw of 0 to -1 and one of 1073741824 to 0, so draws below twice that land in [-1, 1).
double ParticleSystem::spread() { return random_.next() / 1073741824.0 - 1; }

void ParticleSystem::emit() {
  Motion m;
  m.timeToLive = vary(config_.lifespan);
  // The rates below are divided by the lifetime, so a particle without one is not born.
  if (m.timeToLive <= 0) return;
  Particle p;
  const Vec2 anchor = anchorPoint();
  // The emitter's anchor is taken in world space once, so moving the emitter later does not drag
  // living particles along.
  m.origin = convertToWorldSpace({anchor.x * contentSize().width, anchor.y * contentSize().height});
  m.offset = {config_.sourceVariance.x * spread(), config_.sourceVariance.y * spread()};
  p.position = m.origin + m.offset;

  p.size = std::max(0.0, vary(config_.startSize));
  const double endSize = config_.finishSize.value < 0 ? p.size : std::max(0.0, vary(config_.finishSize));
  // Growing from 10 to 30 over 2 seconds gives 10 per second; with a negative finish size the rate
  // is 0.
  m.deltaSize = (endSize - p.size) / m.timeToLive;
  p.rotation = vary(config_.rotationStart);
  m.deltaRotation = (vary(config_.rotationEnd) - p.rotation) / m.timeToLive;

  const VariedColour& from = config_.startColour;
  const VariedColour& to = config_.finishColour;
  p.r = unit(vary(from.r));
  p.g = unit(vary(from.g));
  p.b = unit(vary(from.b));
  p.a = unit(vary(from.a));
  m.dr = (unit(vary(to.r)) - p.r) / m.timeToLive;
  m.dg = (unit(vary(to.g)) - p.g) / m.timeToLive;
  m.db = (unit(vary(to.b)) - p.b) / m.timeToLive;
  m.da = (unit(vary(to.a)) - p.a) / m.timeToLive;

  const double angle = degreesToRadians(vary(config_.angle));
  if (config_.mode == ParticleConfig::Mode::Gravity) {
    m.velocity = Vec2{std::cos(angle), std::sin(angle)} * vary(config_.speed);
    m.radialAcceleration = vary(config_.radialAcceleration);
    m.tangentialAcceleration = vary(config_.tangentialAcceleration);
  } else {
    m.angle = angle;
    m.radius = vary(config_.maxRadius);
    // Chosen so that the radius reaches minRadius as life ends: from 100 to 20 in 4 seconds is -20
    // per second.
    m.radiusPerSecond = (config_.minRadius - m.radius) / m.timeToLive;
    m.degreesPerSecond = vary(config_.rotatePerSecond);
  }
  particles_.push_back(p);
  motion_.push_back(m);
}

bool ParticleSystem::advance(Particle& p, Motion& m, double dt) const {
  m.timeToLive -= dt;
  if (m.timeToLive <= kTimeEpsilon) return false;
  if (config_.mode == ParticleConfig::Mode::Gravity) {
    const double distance = m.offset.length();
    // At the origin there is no outward direction, and dividing by the zero distance is avoided.
    const Vec2 outward = distance > 0 ? m.offset * (1 / distance) : Vec2{};
    const Vec2 across{-outward.y, outward.x};
    const Vec2 acceleration =
        outward * m.radialAcceleration + across * m.tangentialAcceleration + config_.gravity;
    // Velocity changes before offset, so this frame's movement already includes this frame's
    // acceleration.
    m.velocity += acceleration * dt;
    m.offset += m.velocity * dt;
  } else {
    m.angle += degreesToRadians(m.degreesPerSecond) * dt;
    m.radius += m.radiusPerSecond * dt;
    m.offset = Vec2{std::cos(m.angle), std::sin(m.angle)} * m.radius;
  }
  p.position = m.origin + m.offset;
  p.size = std::max(0.0, p.size + m.deltaSize * dt);
  p.rotation += m.deltaRotation * dt;
  p.r = unit(p.r + m.dr * dt);
  p.g = unit(p.g + m.dg * dt);
  p.b = unit(p.b + m.db * dt);
  p.a = unit(p.a + m.da * dt);
  return true;
}

void ParticleSystem::update(double dt) {
  // Keep the survivors in birth order.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < particles_.size(); ++i) {
    if (!advance(particles_[i], motion_[i], dt)) continue;
    particles_[kept] = particles_[i];
    motion_[kept] = motion_[i];
    ++kept;
  }
  particles_.resize(kept);
  motion_.resize(kept);

  if (!active_) return;
  const auto room = [this] { return particles_.size() < static_cast<std::size_t>(config_.maxParticles); };
  // A system that is full at this point gathers no births, so it does not burst later. Fractions
  // carry over: 50 per second for 0.05 seconds adds 2.5, which is two births and 0.5 kept.
  if (room()) emitCounter_ += dt * config_.emissionRate;
  while (room() && emitCounter_ >= 1) {
    emit();
    // Paid even when emit declines a particle, so the loop ends.
    emitCounter_ -= 1;
  }
  elapsed_ += dt;
  if (config_.duration >= 0 && elapsed_ + kTimeEpsilon >= config_.duration) stopSystem();
}

}  // namespace engine
