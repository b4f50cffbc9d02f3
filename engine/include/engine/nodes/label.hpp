#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.hpp"

namespace engine {

// A line (or lines, split at '\n') of text. The anchor is the centre; the text
// colour is the node colour (setColor). The content size is the size of the
// text as SDL_ttf renders it with labelFontPath() at fontSize points: the widest
// line by (lines - 1) line skips plus one font height. Without a font it is
// estimated from the number of characters, and the lack is logged once.
class Label : public Node {
 public:
  static Ptr<Label> create(std::string_view text = {}, double fontSize = 24);
  Label();
  std::string_view className() const override { return "Label"; }

  // UTF-8.
  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  // Points of the design space; drawn at the nearest whole size, at least 1.
  double fontSize() const { return fontSize_; }
  void setFontSize(double points);
  bool isBold() const { return bold_; }
  void setBold(bool bold);
  // The font the text was measured with, to draw with; empty when there was
  // none (the renderer then skips the text).
  const std::string& fontPath() const { return font_; }
  // Whole point size that the text is measured and drawn at.
  int pointSize() const;
  // The text in color() over the content rectangle; nothing without a font.
  void draw(Renderer& renderer, const Affine& world, double opacity) override;

 private:
  void measure();

  std::string text_;
  std::string font_;
  double fontSize_ = 24;
  bool bold_ = false;
};

}  // namespace engine
