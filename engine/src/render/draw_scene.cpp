/*
 * Draws a scene's nodes in the order drawOrder() gives, or, for a fade, the scene it currently
 * shows with the fade's colour laid over the whole design area.
 */
#include "render/draw_scene.hpp"

#include "engine/render/renderer.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/draw_order.hpp"
#include "engine/scene/transition.hpp"

namespace engine {
namespace {

void drawTree(Renderer& renderer, Node& root) {
  for (const DrawItem& item : drawOrder(root)) {
    // A node may leave its own blend mode set, as particle systems do, so each one starts from
    // Normal.
    renderer.setBlendMode(BlendMode::Normal);
    item.node->draw(renderer, item.world, item.opacity);
  }
}

}  // namespace

void drawScene(Renderer& renderer, Scene& scene) {
  auto* fade = dynamic_cast<TransitionFade*>(&scene);
  if (!fade) {
    drawTree(renderer, scene);
    return;
  }
  if (Scene* shown = fade->sceneToDraw()) drawTree(renderer, *shown);
  renderer.setBlendMode(BlendMode::Normal);
  const Rect screen{{0, 0}, Director::instance().designSize()};
  renderer.fillRect(Affine::identity(), screen, fade->colour(), fade->overlayOpacity());
}

}  // namespace engine
