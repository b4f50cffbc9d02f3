#pragma once

#include <span>

#include "game/scenes/stage/StageRow.hpp"

// The face spa's eleven stages as one table read by the shared StageDesk: six
// treatments of the first girl with the tray's tools, four of the second girl
// with her own, and the ear cleaning. Node and timeline names are the scene's
// member names, registered in its StageCast.
namespace game::spa {

// Scene-specific steps of the table, performed by GamePlaySceneSpa.
enum SpaCue : int {
  // The completion sound, the finish burst, touches back, an exclamation.
  kCheerCue,
  // The same with girl arg's happy reaction in place of the sound.
  kReactionCheerCue,
  // The level-complete popup.
  kEndCue,
};

std::span<const StageRow> stages();
// What runs when the scene's entering transition has finished: stage 1 is offered after 1 s.
Steps openingSteps();
// What a cheer and each girl's reaction cheer perform.
Steps cheerSteps();
Steps reactionCheerSteps(int girl);

// Rules of the face spa's desk: a let-go tool flies home in 0.3 s and is
// offered again 0.5 s later, touches wait while a stage finishes, the pick
// sound is part of each row's pick steps.
inline constexpr StageRules kRules{.pickSound = {}};

// Where the sixth tray tool and the cotton bud rest, whatever their loaded place.
inline constexpr engine::Vec2 kCucumberHome{488.47, 70.7};
inline constexpr engine::Vec2 kBudHome{273.06, 96.59};

}  // namespace game::spa
