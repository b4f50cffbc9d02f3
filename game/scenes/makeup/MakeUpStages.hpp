#pragma once

#include <iterator>
#include <string_view>

#include "game/scenes/stage/StageTable.hpp"

// The make-up's table, read by the shared StageDesk.
namespace game::makeup {

// The table's step lists, by index.
enum List : int {
  // The girls' faces, for ever: a smile, then a breath with an exclamation.
  kFaces,
  // Once the big banner is closed: the buttons come in and blink.
  kButtonsIn,
  // 2 s after a switch to girl 0 or 1: touches count again and her panel's buttons bob.
  kSwitchedTo0,
  kSwitchedTo1,
  kListCount,
};

// What only the scene performs: kCategoriesOpen lets the first girl's category
// buttons and the switch to the second girl answer; kSwitched ends a switch's
// hold on touches.
enum MakeUpCue : int { kCategoriesOpen = 1, kSwitched };

inline constexpr Step kFaceSteps[] = {Loop{},
                                      Play{"girlCharTimelines[0]", "ani1"},
                                      Play{"girlCharTimelines[1]", "ani1"},
                                      Wait{4.5},
                                      RandomSound{"sounds/expressions1/", 7},
                                      Play{"girlCharTimelines[0]", "Breathing"},
                                      Play{"girlCharTimelines[1]", "Breathing"},
                                      Wait{4.5}};
inline constexpr Step kButtonsInSteps[] = {Wait{3}, Sound{"sounds/rescueFish.mp3"}, Play{"sceneTimeline", "buttonIn"},
                                           Wait{1.5}, Play{"sceneTimeline", "buttonBlink", true}};
// From the end of the entering transition: the first girl and her panel come in.
inline constexpr Step kOpening[] = {Run{kFaces},
                                    Wait{1},
                                    Sound{"sounds/dressUpstart.mp3"},
                                    Play{"panelTimelines[0]", "BUttonComing"},
                                    Play{"sceneTimeline", "ButtonComing"},
                                    Play{"girlTimelines[0]", "GirlComing"},
                                    Wait{1.5},
                                    Play{"panelTimelines[0]", "ButtonAni", true},
                                    Cue{kCategoriesOpen}};
template <int Girl>
struct Switched {
  static constexpr std::string_view kPanels[2] = {"panelTimelines[0]", "panelTimelines[1]"};
  static constexpr Step steps[] = {Wait{2}, Cue{kSwitched}, Play{kPanels[Girl], "ButtonAni", true}};
};
inline constexpr Steps kLists[] = {kFaceSteps, kButtonsInSteps, Switched<0>::steps, Switched<1>::steps};
static_assert(std::size(kLists) == kListCount);

inline constexpr StageTable kMakeUpTable{.opening = kOpening, .lists = kLists};

}  // namespace game::makeup
