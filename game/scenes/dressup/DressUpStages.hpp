#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "game/scenes/dressup/DressUpCategories.hpp"
#include "game/scenes/stage/StageTable.hpp"

// The dress-up's drag and drop as stage rows, one per category, read by the
// shared StageDesk: a category tap offers its row, an item picked from the
// grid is held as the row's tool ("dragItem"), and the drop is done when the
// finger enters "dropZone". The item then flies to the category's drop target
// and lands (the kApply cue swaps the girl's pictures); no new pick starts
// until it has. An item let go elsewhere flies back and touches stay off for
// 0.25 s.
namespace game::dressup {

// Cues that only the scene performs: kApply gives category arg's parts the
// picked item's pictures; the gate cues shut and reopen the scene's touches;
// kSwitchReady lets girl arg's switch button answer.
enum DressUpCue : int { kApply = 1, kShutGate, kOpenGate, kSwitchReady };

inline constexpr engine::Vec2 kDragRest{820, 300};
inline constexpr double kFlightSeconds = 0.4;
inline constexpr double kReturnSeconds = 0.25;

inline constexpr std::array<std::string_view, kCategoryCount> kHintRoles = {
    "hintHands[0]", "hintHands[1]", "hintHands[2]", "hintHands[3]",
    "hintHands[4]", "hintHands[5]", "hintHands[6]", "hintHands[7]"};

template <std::size_t C>
struct CategoryStage {
  // One sound a pick: the desk's own click is off.
  static constexpr Step pick[] = {Show{kHintRoles[C]}, Show{"dragItem"}, Sound{"MakeUp/selection1.mp3"}};
  static constexpr Step done[] = {Hide{kHintRoles[C]},
                                  MoveTo{"dragItem", kDressUpCategories[C].dropTarget, kFlightSeconds},
                                  Wait{kFlightSeconds},
                                  Sound{"sounds/tool/apply.mp3"},
                                  Cue{kApply, int(C)},
                                  Hide{"dragItem"},
                                  MoveTo{"dragItem", kDragRest},
                                  Unblock{},
                                  // The grid stays open for the next item of the category.
                                  Offer{int(C)},
                                  Wait{0.5},
                                  Sound{"sounds/completion.mp3"},
                                  Burst{"applyParticle"},
                                  RandomSound{"sounds/expressions/speaking/", 9}};
  static constexpr Step letGo[] = {Cue{kShutGate}, Hide{kHintRoles[C]}, Wait{kReturnSeconds}, Hide{"dragItem"},
                                   Cue{kOpenGate}};
  static constexpr StageRow row{
      .kind = StageKind::Drop, .tool = "dragItem", .zone = "dropZone", .pick = pick, .letGo = letGo, .done = done};
};

template <std::size_t... C>
constexpr std::array<StageRow, sizeof...(C)> categoryRows(std::index_sequence<C...>) {
  return {CategoryStage<C>::row...};
}
inline constexpr std::array<StageRow, kCategoryCount> kDressUpStages =
    categoryRows(std::make_index_sequence<kCategoryCount>{});

// Once the big banner is closed the buttons come in and blink.
inline constexpr Step kOpening[] = {Wait{0.5}, Play{"sceneTimeline", "btnIn"}, Wait{2},
                                    Play{"sceneTimeline", "blink", true}};

// A switch button answers 3 s after the other one was used (list g: girl g's button).
inline constexpr double kSwitchSeconds = 3;
template <int Girl>
struct SwitchReady {
  static constexpr Step steps[] = {Wait{kSwitchSeconds}, Cue{kSwitchReady, Girl}};
};
inline constexpr Steps kSwitchLists[] = {SwitchReady<0>::steps, SwitchReady<1>::steps};

inline constexpr StageTable kDressUpTable{.rows = kDressUpStages,
                                          .rules = {.pickSound = "",
                                                    .returnSeconds = kReturnSeconds,
                                                    .settleSeconds = kReturnSeconds,
                                                    .dropAtTouch = true},
                                          .opening = kOpening,
                                          .lists = kSwitchLists};

}  // namespace game::dressup
