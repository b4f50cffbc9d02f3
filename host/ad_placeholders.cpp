#include "ad_placeholders.hpp"

#include <cmath>

#include "engine/nodes/font.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/director.hpp"

namespace host {
namespace {

using engine::Affine;
using engine::Color;
using engine::Rect;

constexpr double kBannerWidth = 320;
constexpr Color kBannerColour{236, 236, 240, 255};
constexpr Color kEdgeColour{150, 150, 160, 255};
constexpr Color kTextColour{60, 60, 70, 255};
constexpr Color kCurtainColour{20, 20, 28, 255};
constexpr Color kCloseColour{250, 250, 250, 255};
constexpr double kCloseSide = 56;
constexpr double kMargin = 16;

Rect screen() { return {{0, 0}, engine::Director::instance().designSize()}; }

// Used for drawing and for hit testing, so the visible square and the clickable one cannot drift
// apart. At 960 x 640 its lower left corner is at (888, 568) and its upper right at (944, 624).
Rect closeButton() {
  const Rect s = screen();
  return {{s.maxX() - kMargin - kCloseSide, s.maxY() - kMargin - kCloseSide}, {kCloseSide, kCloseSide}};
}

// Without a font the words are left out, while the rectangles are still drawn.
void text(engine::Renderer& renderer, const char* words, const Rect& box, double size, Color colour) {
  const std::string& font = engine::labelFontPath(true);
  if (font.empty()) return;
  renderer.drawText({.fontPath = font, .size = size}, words, Affine::identity(), box, colour, 1);
}

// Centres the banner: at a width of 960 it spans 320 to 640.
void drawBanner(engine::Renderer& renderer) {
  const Rect s = screen();
  const Rect banner{{s.midX() - kBannerWidth / 2, 0}, {kBannerWidth, AdPlaceholders::kBannerHeight}};
  renderer.fillRect(Affine::identity(), banner, kEdgeColour, 1);
  // Lies 2 points inside the first rectangle, which therefore shows as a border around it.
  const Rect inner{{banner.minX() + 2, 2}, {banner.size.width - 4, banner.size.height - 4}};
  renderer.fillRect(Affine::identity(), inner, kBannerColour, 1);
  text(renderer, "Advertisement", {{inner.minX() + 90, 10}, {inner.size.width - 90, 30}}, 20, kTextColour);
}

void drawInterstitial(engine::Renderer& renderer) {
  const Rect s = screen();
  renderer.fillRect(Affine::identity(), s, kCurtainColour, 0.94);
  text(renderer, "Advertisement \u2014 tap \u00d7 to close", {{kMargin * 6, s.midY() - 20}, {s.size.width, 50}}, 34,
       kCloseColour);
  const Rect close = closeButton();
  renderer.fillRect(Affine::identity(), close, kCloseColour, 1);
  text(renderer, "\u00d7", {{close.minX() + 14, close.minY() + 2}, close.size}, 44, kCurtainColour);
}

}  // namespace

int AdPlaceholders::bannerHeightPixels() {
  // Rounds to the nearest pixel: a vertical scale of 1.5 gives 75.
  return int(std::lround(kBannerHeight * engine::Director::instance().scaleY()));
}

bool AdPlaceholders::hitsCloseButton(engine::Vec2 point) { return closeButton().contains(point); }

void AdPlaceholders::draw(engine::Renderer& renderer) const {
  // The banner goes first, so that the interstitial covers it when both are up.
  if (banner_) drawBanner(renderer);
  if (interstitial_) drawInterstitial(renderer);
}

}  // namespace host
