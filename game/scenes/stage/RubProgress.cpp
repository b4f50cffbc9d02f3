/*
 * Advances a rub by one move. The gauge is either a fill node's x scale or the first layer's
 * opacity, and rubOnce compares it with doneAt before changing anything, so the call that finds
 * the threshold reached sets the final values instead of stepping.
 */
#include "game/scenes/stage/RubProgress.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace game {
namespace {

// The gauge's reading and whether it rises; none when its node is missing.
struct Reading {
  double value;
  bool rising;
};

std::optional<Reading> read(const Rub &rub, const StageCast &cast) {
  if (rub.gauge.reading == Gauge::Reading::FillScale) {
    const engine::Node *fill = cast.node(rub.gauge.node);
    if (!fill) return std::nullopt;
    return Reading{fill->scaleX(), rub.gauge.advance >= 0};
  }
  if (rub.layers.empty()) return std::nullopt;
  const engine::Node *first = cast.node(rub.layers.front().node);
  if (!first) return std::nullopt;
  return Reading{static_cast<double>(first->opacity()), rub.layers.front().step >= 0};
}

bool readsDone(const Reading &r, double doneAt) { return r.rising ? r.value >= doneAt : r.value <= doneAt; }

}  // namespace

RubOutcome rubOnce(const Rub &rub, const StageCast &cast) {
  const std::optional<Reading> reading = read(rub, cast);
  engine::Node *fill = rub.gauge.reading == Gauge::Reading::FillScale ? cast.node(rub.gauge.node) : nullptr;
  // A gauge without a node counts as done, so the stage cannot get stuck on it. With doneAt 20 and
  // step -1, a reading of 21 is stepped to 20 and the next call finishes.
  if (!reading || readsDone(*reading, rub.gauge.doneAt)) {
    for (const LayerStep &layer : rub.layers) {
      engine::Node *node = cast.node(layer.node);
      if (node && layer.final) node->setOpacity(static_cast<std::uint8_t>(std::clamp(*layer.final, 0, 255)));
    }
    if (fill) fill->setScaleX(rub.gauge.final);
    return RubOutcome::Done;
  }
  for (const LayerStep &layer : rub.layers) {
    if (engine::Node *node = cast.node(layer.node)) {
      // Clamped before the cast, as 256 would wrap to 0 in eight bits.
      node->setOpacity(static_cast<std::uint8_t>(std::clamp(node->opacity() + layer.step, 0, 255)));
    }
  }
  if (fill) fill->setScaleX(static_cast<float>(fill->scaleX() + rub.gauge.advance));
  return RubOutcome::Stepped;
}

}  // namespace game
