#pragma once

#include "game/scenes/stage/StageSteps.hpp"

// The selection scene's timing as steps, on the roles of its StepPlayer's cast.
namespace game::selection {

// What only the selection performs: every card answers a touch from then on.
enum SelectionCue : int { kCardsAwake = 1 };

// From the end of the entering transition: the tree sways, the cards come in
// and start to bob one after the other, and after 8 s they can be chosen.
inline constexpr Step kIntroduction[] = {Wait{2},
                                         Play{"sceneTimeline", "tree", true},
                                         Play{"activityTimelines[0]", "ani1"},
                                         Play{"activityTimelines[1]", "ani1"},
                                         Play{"activityTimelines[2]", "ani1"},
                                         Play{"activityTimelines[3]", "ani1"},
                                         Wait{2},
                                         Play{"activityTimelines[0]", "ani2", true},
                                         Wait{1},
                                         Play{"activityTimelines[1]", "ani2", true},
                                         Wait{1},
                                         Play{"activityTimelines[2]", "ani2", true},
                                         Wait{1},
                                         Play{"activityTimelines[3]", "ani2", true},
                                         Wait{1},
                                         Sound{"sounds/game-mode-choose.mp3"},
                                         Cue{kCardsAwake}};

}  // namespace game::selection
