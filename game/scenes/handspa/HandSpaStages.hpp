#pragma once

#include <span>
#include <string_view>

#include "engine/base/math.hpp"
#include "game/scenes/stage/StageTable.hpp"

// The hand spa's stages as one table, in the order they are played: the salon
// (wax, strips, mask, shower, towel), then the close-up (soak, lotion, nails).
// Nodes and timelines are named by their member name, as the scene registers
// them in the desk's cast.
namespace game::handspa {

enum Stage : int {
  kWaxBox,
  kWax,
  kStripLaid1,
  kStripLaid2,
  kStripLaid3,
  kStripLaid4,
  kStripPulled1,
  kStripPulled2,
  kStripPulled3,
  kStripPulled4,
  kMask,
  kShower,
  kTowel,
  kJug,
  kSoakDone,
  kLotion,
  kHandRub,
  kFirstCut,
  kSecondCut,
  kFiling,
  kPolishing,
  kStageCount,
};

// The table's step lists, by index.
enum List : int {
  // Every sound stopped, the burst, a random exclamation.
  kCheer,
  // The girls' waves, for ever.
  kGirlWaves,
  kListCount,
};

// Steps that only the scene performs.
enum CueId : int {
  // The level-complete popup.
  kLevelComplete = 1,
};

// The rows; the rules: a let-go tool flies back in 0.2 s and waits again 0.2 s
// later, it can be picked again at once, and a rub's sound plays on off its
// zone until the tool is let go; the starting state of the scene's nodes; the
// opening, from the big banner's close to the wax box offered; the lists.
const StageTable& table();

// Where each tool rests, and flies back to when it is let go.
struct ToolRest {
  std::string_view role;
  engine::Vec2 at;
};
std::span<const ToolRest> restPositions();

// A rub's fill grows by this much per move over its zone; the rub is done on
// the first move that finds it at 1 or more.
inline constexpr double kFillPerMove = 0.004;

}  // namespace game::handspa
