#include "engine/nodes/progress_timer.hpp"

#include <algorithm>

namespace engine {
namespace {
Vec2 clampFractions(Vec2 v) { return {std::clamp(v.x, 0.0, 1.0), std::clamp(v.y, 0.0, 1.0)}; }
}  // namespace

Ptr<ProgressTimer> ProgressTimer::create(Ptr<Sprite> sprite) {
  auto timer = make<ProgressTimer>();
  timer->setSprite(std::move(sprite));
  return timer;
}

ProgressTimer::ProgressTimer() { setAnchorPoint({0.5, 0.5}); }

void ProgressTimer::setSprite(Ptr<Sprite> sprite) {
  sprite_ = std::move(sprite);
  setContentSize(sprite_ ? sprite_->contentSize() : Size{});
}

void ProgressTimer::setMidpoint(Vec2 midpoint) { midpoint_ = clampFractions(midpoint); }

void ProgressTimer::setBarChangeRate(Vec2 rate) { rate_ = clampFractions(rate); }

void ProgressTimer::setPercentage(double percentage) { percentage_ = std::clamp(percentage, 0.0, 100.0); }

Rect ProgressTimer::visibleFraction() const {
  const double shown = percentage_ / 100;
  // Per axis: the shown extent, placed so that the midpoint divides the hidden
  // rest in the same ratio as it divides the whole.
  const Size extent{1 - rate_.x * (1 - shown), 1 - rate_.y * (1 - shown)};
  const Vec2 origin{midpoint_.x * (1 - extent.width), midpoint_.y * (1 - extent.height)};
  return {origin, extent};
}

}  // namespace engine
