// The draw() of each node kind, kept beside the renderer they talk to.
#include <algorithm>
#include <cmath>

#include "engine/nodes/label.hpp"
#include "engine/nodes/particle_system.hpp"
#include "engine/nodes/progress_timer.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

namespace {

// Picture parts are fractions of the texture, not pixels.
constexpr Rect kWholePicture{{0, 0}, {1, 1}};

// Clamping comes first because the narrowing would wrap: 1.2 becomes 255, where 306 would have
// turned into 50. Rounding takes 0.5 to 128.
std::uint8_t channel(double unit) { return std::uint8_t(std::lround(std::clamp(unit, 0.0, 1.0) * 255)); }

}  // namespace

void Sprite::draw(Renderer& renderer, const Affine& world, double opacity) {
  if (!texture_) return;
  renderer.drawTexture(*texture_, world, {{0, 0}, contentSize()}, kWholePicture, color(), opacity);
}

void Label::draw(Renderer& renderer, const Affine& world, double opacity) {
  if (font_.empty()) return;
  renderer.drawText({.fontPath = font_, .size = double(pointSize())}, text_, world, {{0, 0}, contentSize()}, color(),
                    opacity);
}

void ProgressTimer::draw(Renderer& renderer, const Affine& world, double opacity) {
  // The timer draws its sprite's texture itself and never calls the sprite's draw(), so the tint
  // and size are the timer's own.
  Texture* texture = sprite_ ? sprite_->texture() : nullptr;
  if (!texture) return;
  const Rect shown = visibleFraction();  // y up, while picture parts run y down
  const Size size = contentSize();
  const Rect rect{{shown.minX() * size.width, shown.minY() * size.height},
                  {shown.size.width * size.width, shown.size.height * size.height}};
  // Flips the vertical range: for a shown range of 0 to 0.25 the part starts at 0.75, so the
  // bottom quarter of the picture lands on the bottom quarter of the node.
  const Rect part{{shown.minX(), 1 - shown.maxY()}, shown.size};
  renderer.drawTexture(*texture, world, rect, part, color(), opacity);
}

// The node's own transform is ignored: particle positions go to the renderer as they stand, so
// moving the node does not by itself shift particles already out.
void ParticleSystem::draw(Renderer& renderer, const Affine&, double opacity) {
  if (!texture_) return;
  // This mode stays set after the loop; the tree drawing resets it before the next node.
  renderer.setBlendMode(blendMode());
  for (const Particle& p : particles_) {
    const double turn = degreesToRadians(p.rotation);
    const double cs = std::cos(turn), sn = std::sin(turn);
    // Clockwise about the particle's centre, as nodes turn.
    const Affine at{cs, -sn, sn, cs, p.position.x, p.position.y};
    // The square is centred on the origin, so the rotation turns it about its middle: a size of 32
    // spans -16 to 16.
    const double half = p.size / 2;
    renderer.drawTexture(*texture_, at, {{-half, -half}, {p.size, p.size}}, kWholePicture,
                         {channel(p.r), channel(p.g), channel(p.b), channel(p.a)}, opacity);
  }
}

}  // namespace engine
