// The draw() of each node kind, kept beside the renderer they talk to.
#include "engine/nodes/sprite.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

namespace {
constexpr Rect kWholePicture{{0, 0}, {1, 1}};
}

void Sprite::draw(Renderer& renderer, const Affine& world, double opacity) {
  if (!texture_) return;
  renderer.drawTexture(*texture_, world, {{0, 0}, contentSize()}, kWholePicture, color(), opacity);
}

}  // namespace engine
