#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.hpp"
#include "engine/render/blend_mode.hpp"

namespace engine {

class Texture;

struct TextStyle {
  std::string fontPath;  // a TrueType file; its face decides the weight
  double size = 24;      // design points
  double wrapWidth = 0;  // points; lines also break at words beyond it; 0: only at '\n'
};

// What a node's draw() draws with. Geometry is given in the node's own space and
// world maps it to design space (960 x 640 points, origin bottom-left, y up); the
// renderer maps design space onto its target. Everything drawn in one frame is
// painted in call order. Colours are straight RGBA; the alpha that reaches the
// target is colour.a / 255 times opacity (0..1).
class Renderer {
 public:
  virtual ~Renderer() = default;

  // Applies to what is drawn next. Every node's draw() starts with Normal.
  virtual void setBlendMode(BlendMode mode) = 0;

  // Stretches part of texture over rect. part is in fractions of the picture,
  // origin at its top-left, y down: {{0, 0}, {1, 1}} is the whole picture, and
  // the picture's top edge lands on rect's top edge (its larger y). The picture's
  // colours are multiplied by tint. The texture is only read during the call.
  virtual void drawTexture(const Texture& texture, const Affine& world, const Rect& rect, const Rect& part,
                           Color tint, double opacity) = 0;

  virtual void fillRect(const Affine& world, const Rect& rect, Color colour, double opacity) = 0;

  // Text in lines broken at '\n' (and at words past style.wrapWidth),
  // left-aligned, running down from box's top-left corner; what reaches past the
  // box is cut off. A line is style.size points high plus the font's spacing, so
  // a label's measured size is the box it fills. A font that cannot be opened
  // draws nothing and is logged once.
  virtual void drawText(const TextStyle& style, std::string_view text, const Affine& world, const Rect& box,
                        Color colour, double opacity) = 0;
};

}  // namespace engine
