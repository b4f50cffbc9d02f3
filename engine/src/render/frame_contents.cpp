/*
 * Composes a frame in layers: the running scene's nodes, a fade's colour if one is running, then
 * on the desktop a sheet for each visible web view. Later layers cover earlier ones, so the order
 * of the calls decides what is seen. The blend mode is shared renderer state and is set again
 * before each layer.
 */
#include "render/frame_contents.hpp"

#include "engine/nodes/font.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/draw_order.hpp"
#include "engine/scene/transition.hpp"
#include "engine/web/web_host.hpp"
#include "engine/web/web_view.hpp"

namespace engine {
namespace {

constexpr Color kPageColour{255, 255, 255, 255};
constexpr Color kPageTextColour{50, 50, 60, 255};
constexpr double kPageTextSize = 18;
constexpr double kPageMargin = 12;

void drawTree(Renderer& renderer, Node& root) {
  for (const DrawItem& item : drawOrder(root)) {
    renderer.setBlendMode(BlendMode::Normal);
    item.node->draw(renderer, item.world, item.opacity);
  }
}

void drawScene(Renderer& renderer, Scene& scene) {
  auto* fade = dynamic_cast<TransitionFade*>(&scene);
  if (!fade) {
    drawTree(renderer, scene);
    return;
  }
  // The fade may have no scene to show; the colour is then drawn alone.
  if (Scene* shown = fade->sceneToDraw()) drawTree(renderer, *shown);
  renderer.setBlendMode(BlendMode::Normal);
  const Rect screen{{0, 0}, Director::instance().designSize()};
  renderer.fillRect(Affine::identity(), screen, fade->colour(), fade->overlayOpacity());
}

// A page as a plain sheet of its text; the device shows real pages there.
void drawWebPages(Renderer& renderer) {
  renderer.setBlendMode(BlendMode::Normal);
  const std::string& font = labelFontPath(false);
  for (const WebViewFrame& page : visibleWebViews()) {
    renderer.fillRect(Affine::identity(), page.rect, kPageColour, 1);
    // The sheet is already filled by now, so a page without text or a font still shows as a white
    // rectangle.
    if (font.empty() || page.text.empty()) continue;
    // The margin is taken from both sides: a page 320 wide leaves 296 for text, which is also the
    // wrap width.
    const Rect inner{{page.rect.minX() + kPageMargin, page.rect.minY() + kPageMargin},
                     {page.rect.size.width - 2 * kPageMargin, page.rect.size.height - 2 * kPageMargin}};
    const TextStyle style{.fontPath = font, .size = kPageTextSize, .wrapWidth = inner.size.width};
    renderer.drawText(style, page.text, Affine::identity(), inner, kPageTextColour, 1);
  }
}

}  // namespace

void drawFrameContents(Renderer& renderer) {
  if (Scene* scene = Director::instance().runningScene()) drawScene(renderer, *scene);
  // Pages come after the whole scene, so they also lie over a fade's colour.
  if (web::isDesktop()) drawWebPages(renderer);
}

}  // namespace engine
