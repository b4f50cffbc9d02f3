/*
 * Keeps a label's content size in step with its text, font size and weight. Changes end in
 * measure(), which asks the platform for the size using the font from labelFontPath(), and falls
 * back to a rough estimate when there is no font or it cannot be opened.
 */
#include "engine/nodes/label.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/log.hpp"
#include "engine/nodes/font.hpp"
#include "platform/text_metrics.hpp"

namespace engine {
namespace {

// Rough proportions of a sans-serif face, for when no font can be opened.
constexpr double kAdvancePerPoint = 0.6;
constexpr double kLineSkipPerPoint = 1.17;

// Example: "ab\ncde" at 10 points has 2 lines, the widest of 3 characters, giving 18 by 23.4.
// Empty text still counts as one line.
Size estimate(std::string_view text, int pointSize) {
  std::size_t widest = 0, current = 0, lines = 1;
  for (const char c : text) {
    if (c == '\n') {
      ++lines;
      current = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {  // not a UTF-8 continuation byte
      widest = std::max(widest, ++current);
    }
  }
  return {double(widest) * kAdvancePerPoint * pointSize, double(lines) * kLineSkipPerPoint * pointSize};
}

}  // namespace

Ptr<Label> Label::create(std::string_view text, double fontSize) {
  auto label = make<Label>();
  label->text_ = std::string(text);
  label->fontSize_ = fontSize;
  label->measure();
  return label;
}

Label::Label() {
  setAnchorPoint({0.5, 0.5});
  measure();
}

void Label::setText(std::string_view text) {
  if (text == text_) return;
  text_ = std::string(text);
  measure();
}

void Label::setFontSize(double points) {
  fontSize_ = points;
  measure();
}

void Label::setBold(bool bold) {
  bold_ = bold;
  measure();
}

// Whole points, at least 1: 12.5 gives 13 and 0 gives 1.
int Label::pointSize() const { return std::max(1, static_cast<int>(std::lround(fontSize_))); }

void Label::measure() {
  font_ = labelFontPath(bold_);
  std::optional<Size> size;
  if (!font_.empty()) size = platform::measureText(font_, pointSize(), text_);
  if (!size) {
    // Shared by the labels, so the message is logged once and not at every measurement.
    static bool reported = false;
    if (!reported) {
      reported = true;
      logError("label", font_.empty() ? "no font found (DejaVu Sans, or GLIMMORA_FONT); label sizes are estimated"
                                      : "cannot open font " + font_ + "; label sizes are estimated");
    }
    font_.clear();  // nothing to draw with either
    size = estimate(text_, pointSize());
  }
  Node::setContentSize(*size);
}

}  // namespace engine
