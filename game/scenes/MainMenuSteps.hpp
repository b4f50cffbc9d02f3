#pragma once

#include "game/scenes/stage/StageSteps.hpp"

// The main menu's timing as steps, on the roles of its StepPlayer's cast.
namespace game::menu {

// What only the menu performs: the title answers a touch from then on.
enum MenuCue : int { kTitleAwake = 1 };

// From the end of the entering transition: the girls, the title and the
// buttons come in, the welcome sounds, the buttons and the title blink.
inline constexpr Step kIntroduction[] = {Wait{0.5},
                                         Wait{0.4},
                                         Play{"moreFunTimeline", "moreAppsIn"},
                                         Play{"sceneTimeline", "girlIn"},
                                         Play{"titleTimeline", "tittleIn"},
                                         Play{"playTimeline", "playIn"},
                                         Play{"rateUsTimeline", "moreAppsIn"},
                                         Wait{1.0},
                                         Sound{"sounds/welcome.mp3"},
                                         Wait{1.0},
                                         Play{"playTimeline", "play", true},
                                         Play{"rateUsTimeline", "moreApps", true},
                                         Play{"moreFunTimeline", "moreApps", true},
                                         Play{"titleTimeline", "blink", true},
                                         Cue{kTitleAwake}};
// The girls wave together every 6.5 s.
inline constexpr Step kGirlWaves[] = {Loop{}, Wait{1.0}, Play{"girlTimelines[0]", "ani1"},
                                      Play{"girlTimelines[1]", "ani1"}, Wait{5.5}};

}  // namespace game::menu
