#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/scenes/stage/StageCast.hpp"
#include "game/scenes/stage/StageRow.hpp"
#include "game/scenes/stage/StageTable.hpp"

// Checks of a stage table against a built scene, for tests: every node and
// timeline a row or step names is in the cast and alive, and every animation a
// step plays is in its timeline. Each problem is one readable line.
namespace game {

std::vector<std::string> missingInCast(Steps steps, const StageCast &cast);
// Tools, grips, zones, rub layers and fills, and every step list of every row.
std::vector<std::string> missingInCast(std::span<const StageRow> rows, const StageCast &cast);
// The rows, the opening and every list, and every Offer and Run names a row
// or a list of the table.
std::vector<std::string> missingInCast(const StageTable &table, const StageCast &cast);

}  // namespace game
