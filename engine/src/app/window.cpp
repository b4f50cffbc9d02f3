/*
 * Fits the design area centred into a window with its proportions kept, and maps window points
 * back to design coordinates.
 */
#include "engine/app/window.hpp"

#include <algorithm>

namespace engine {

Rect letterbox(Size windowSize, Size designSize) {
  if (windowSize.width <= 0 || windowSize.height <= 0 || designSize.width <= 0 || designSize.height <= 0) return {};
  // The tighter direction decides: a 400x300 design in a 1000x600 window scales by min(2.5, 2) =
  // 2, leaving bars 100 wide at the sides.
  const double scale = std::min(windowSize.width / designSize.width, windowSize.height / designSize.height);
  const Size picture{designSize.width * scale, designSize.height * scale};
  return {{(windowSize.width - picture.width) / 2, (windowSize.height - picture.height) / 2}, picture};
}

Vec2 windowToDesign(Vec2 point, Size windowSize, Size designSize) {
  const Rect picture = letterbox(windowSize, designSize);
  if (picture.size.width <= 0 || picture.size.height <= 0) return {};
  // Points on the bars clamp to the nearest picture edge.
  const double across = std::clamp((point.x - picture.minX()) / picture.size.width, 0.0, 1.0);
  const double down = std::clamp((point.y - picture.minY()) / picture.size.height, 0.0, 1.0);
  // The vertical axis is flipped here.
  return {across * designSize.width, (1 - down) * designSize.height};
}

}  // namespace engine
