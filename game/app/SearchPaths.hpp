#pragma once

namespace game {

// Appends the game's asset search paths, in the order content is looked up.
void addAssetSearchPaths();

}  // namespace game
