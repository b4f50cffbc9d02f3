#pragma once

#include <span>

#include "game/scenes/stage/StageRow.hpp"

namespace game {

// The one shape of every activity's table, read by StageDesk: its rows, the
// rules its desk treats them by, the starting state of the scene's nodes (set
// up once the scene has registered them), the steps of its opening (from the
// moment the activity may start to the first stage offered) and the further
// step lists that its steps run by index (Run{n}: cheers, loops). What only
// the scene can do is a Cue, whose ids the table's header names.
struct StageTable {
  std::span<const StageRow> rows = {};
  StageRules rules = {};
  Steps setUp = {};
  Steps opening = {};
  std::span<const Steps> lists = {};
};

}  // namespace game
