#include "engine/app/window.hpp"

namespace engine {

Vec2 windowToDesign(Vec2 point, Size windowSize, Size designSize) {
  if (windowSize.width <= 0 || windowSize.height <= 0) return {};
  return {point.x / windowSize.width * designSize.width,
          (1 - point.y / windowSize.height) * designSize.height};
}

}  // namespace engine
