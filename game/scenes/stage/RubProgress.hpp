#pragma once

#include "game/scenes/stage/StageCast.hpp"
#include "game/scenes/stage/StageRow.hpp"

// One move of a rub over its zone, apart from touches and sounds, so that every
// activity's rub (opacity thresholds, a progress fill) follows the same rule:
// the gauge is read before the step, and the move that reads done sets the
// final values instead of stepping.
namespace game {

enum class RubOutcome { Stepped, Done };

// Reads the gauge; on done sets each layer's final opacity and the fill's final
// value, otherwise steps each layer (within 0..255) and advances the fill.
// A gauge whose node is missing reads done, so a broken scene cannot hold a
// stage for ever.
RubOutcome rubOnce(const Rub &rub, const StageCast &cast);

}  // namespace game
