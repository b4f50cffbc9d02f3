#pragma once

#include "engine/action/percentage_target.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/scene/node.hpp"

namespace engine {

// A bar that shows part of a sprite's picture. The part grows from the midpoint
// (a fraction of the picture, (0,0) bottom-left) along the bar change rate: on
// each axis a rate of 1 shows percentage/100 of the picture and a rate of 0 all
// of it. Rate (1,0) with midpoint (0,0.5) fills left to right; midpoint (1,0.5)
// right to left; (0.5,0.5) from the centre outwards.
//
// Content size and bounding box are the whole picture's, whatever the
// percentage; anchor is the centre. The sprite is owned by the timer and drawn by
// it (it is not a child); the timer's own colour and opacity apply.
class ProgressTimer : public Node, public PercentageTarget {
 public:
  static Ptr<ProgressTimer> create(Ptr<Sprite> sprite);
  ProgressTimer();
  std::string_view className() const override { return "ProgressTimer"; }

  Sprite* sprite() const { return sprite_.get(); }
  void setSprite(Ptr<Sprite> sprite);

  // Fractions of the picture, each clamped to 0..1.
  Vec2 midpoint() const { return midpoint_; }
  void setMidpoint(Vec2 midpoint);
  Vec2 barChangeRate() const { return rate_; }
  void setBarChangeRate(Vec2 rate);

  // 0..100; values outside are clamped.
  double percentage() const override { return percentage_; }
  void setPercentage(double percentage) override;

  // The visible part of the picture in fractions of its width and height,
  // origin bottom-left, y up (the same fractions of the content rectangle in
  // node space). Empty size at 0 % on a rate of 1.
  Rect visibleFraction() const;
  // The visible part of the sprite's picture, in the timer's colour.
  void draw(Renderer& renderer, const Affine& world, double opacity) override;

 private:
  Ptr<Sprite> sprite_;
  Vec2 midpoint_{0.5, 0.5};
  Vec2 rate_{1, 1};
  double percentage_ = 0;
};

}  // namespace engine
