#pragma once

#include <span>

#include "game/scenes/stage/StageTable.hpp"

// The face spa's eleven stages as one table read by the shared StageDesk: six
// treatments of the first girl with the tray's tools, four of the second girl
// with her own, and the ear cleaning. Node and timeline names are the scene's
// member names, registered in its StageCast.
namespace game::spa {

// The table's step lists, by index.
enum List : int {
  // The completion sound, the finish burst, touches back, an exclamation.
  kCheer,
  // The same with girl 0's or girl 1's happy reaction in place of the sound.
  kReactionCheer0,
  kReactionCheer1,
  kListCount,
};

// What only the scene performs: the level-complete popup.
enum SpaCue : int { kEndCue = 1 };

// The rows; the rules (a let-go tool flies home in 0.3 s and is offered again
// 0.5 s later, touches wait while a stage finishes, the pick sound is part of
// each row's pick steps); the girls' starting state; the opening, run when the
// scene's entering transition has finished (stage 1 offered after 1 s); the
// lists.
const StageTable& table();

// Where the sixth tray tool and the cotton bud rest, whatever their loaded place.
inline constexpr engine::Vec2 kCucumberHome{488.47, 70.7};
inline constexpr engine::Vec2 kBudHome{273.06, 96.59};

}  // namespace game::spa
