#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <utility>

#include "game/scenes/makeup/MakeUpCategories.hpp"
#include "game/scenes/stage/StageTable.hpp"

// The make-up's table, read by the shared StageDesk, one row per category with
// a tool, from kCategories. An item picked from the grid flies onto its face
// part: the scene makes its picture and runs the category's flight on it. When
// it lands the part takes the item and the category's row is offered: its tool
// comes to its ready place, the colour starting again, and pulses; rubbed over
// the face ("dummy") until the colour is fully shown, it is sent away. A
// category without a tool is done when its item lands. Opening a category or
// switching the girl takes the offered row back and parks every tool.
namespace game::makeup {

// The table's step lists, by index; then three lists per category (listOf).
enum List : int {
  // The girls' faces, for ever: a smile, then a breath with an exclamation.
  kFaces,
  // Once the big banner is closed: the buttons come in and blink.
  kButtonsIn,
  // A switch to girl 0 or 1: the tools park; 2 s later touches count again and her panel's buttons bob.
  kSwitchedTo0,
  kSwitchedTo1,
  // The row offered is taken back and every tool goes to its parking place.
  kParkTools,
  kCategoryLists,
};
// A category's lists: the flight of its item's picture (run on the picture),
// the trail flying with it, and its tool's linger before it parks.
enum CategoryList : int { kFlight, kTrail, kLinger, kListsPerCategory };
constexpr int listOf(int category, CategoryList list) { return kCategoryLists + list * kCategoryCount + category; }

// What only the scene performs: kCategoriesOpen lets the first girl's category
// buttons and the switch to the second girl answer; kSwitched ends a switch's
// hold on touches; kShowItem gives category arg's part (and upper lip) the
// picture of the item of the oldest flight, and kLanded takes that flight's
// picture away; kKeepLook keeps category arg's item as the girl's look.
enum MakeUpCue : int { kCategoriesOpen = 1, kSwitched, kShowItem, kKeepLook, kLanded };

inline constexpr std::string_view kZone = "dummy";
inline constexpr double kFlightSeconds = 0.7;
// A tool to its ready place, at a landing and after a let-go.
inline constexpr double kReadySeconds = 0.5;
inline constexpr double kParkSeconds = 0.25;
// How long a finished tool rests at its ready place before it parks.
inline constexpr double kLingerSeconds = 0.5;

inline constexpr std::array<std::string_view, kCategoryCount> kTargetParts = {
    "targetParts[0]", "targetParts[1]", "targetParts[2]", "targetParts[3]",
    "targetParts[4]", "targetParts[5]", "targetParts[6]", "targetParts[7]"};

// N steps, step i being make(i): a table's list generated from its data.
template <std::size_t N, class Make>
constexpr std::array<Step, N> stepsOf(Make make) {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<Step, N>{make(I)...};
  }(std::make_index_sequence<N>{});
}

constexpr engine::Vec2 parkingPlace(std::string_view tool) {
  for (const ToolPlace& place : kToolPlaces) {
    if (place.node == tool) return place.park;
  }
  return {};
}

// The row of category, counting the categories with a tool only; -1 for one without.
constexpr int rowOf(int category) {
  if (kCategories[static_cast<std::size_t>(category)].tool.empty()) return -1;
  int row = 0;
  for (int c = 0; c < category; ++c) row += kCategories[static_cast<std::size_t>(c)].tool.empty() ? 0 : 1;
  return row;
}
inline constexpr int kRowCount = rowOf(kCategoryCount - 1) + 1;
constexpr int categoryOf(int row) {
  for (int c = 0; c < kCategoryCount; ++c) {
    if (rowOf(c) == row) return c;
  }
  return -1;
}

inline constexpr auto kParkSteps = stepsOf<1 + 2 * kToolPlaces.size()>([](std::size_t i) -> Step {
  if (i == 0) return Withdraw{};
  const ToolPlace& place = kToolPlaces[(i - 1) / 2];
  if (i % 2 == 1) return Settle{place.node};
  return MoveTo{place.node, place.park, kParkSeconds};
});

template <std::size_t C>
struct CategoryStage {
  static constexpr const MakeUpCategory& category = kCategories[C];
  static constexpr std::string_view tool = category.tool;
  static constexpr std::string_view pair = category.pair;
  static constexpr std::size_t layers = category.rub.layers.size();

  // Run on the flying picture; the part keeps what it wore until the item
  // lands. With a tool, the row is offered before the part shows the item (the
  // colour starts again under it) and the look is kept once the colour is done;
  // without one, the look is kept as the item lands.
  static constexpr Step flight[] = {
      RandomSound{"sounds/MakeUp/", 4},
      Burst{"moveParticle"},
      Still{"moveParticle"},
      RunOn{"moveParticle", listOf(C, kTrail)},
      FlyOnto{kOwnNode, kTargetParts[C], kFlightSeconds},
      Wait{kFlightSeconds},
      tool.empty() ? Step{Cue{kShowItem, int(C)}} : Step{Offer{rowOf(int(C))}},
      tool.empty() ? Step{Cue{kKeepLook, int(C)}} : Step{Cue{kShowItem, int(C)}},
      Sound{"sounds/DressUpselection.mp3"},
      RandomSound{"sounds/expressions/", 9},
      Burst{"dressstar"},
      Cue{kLanded}};
  static constexpr Step trail[] = {FlyOnto{"moveParticle", kTargetParts[C], kFlightSeconds, false},
                                   Wait{kFlightSeconds}, StopParticle{"moveParticle"}};
  // The tool back at its ready place for a moment, then it and its pair park.
  static constexpr auto linger = stepsOf<category.sendAway == SendAway::LingerThenPark ? 5 : 0>([](std::size_t i) -> Step {
    const Step steps[] = {MoveTo{tool, category.toolReady, kReadySeconds}, Wait{kReadySeconds + kLingerSeconds},
                          MoveTo{tool, parkingPlace(tool), kParkSeconds}, Settle{pair},
                          MoveTo{pair, parkingPlace(pair), kParkSeconds}};
    return steps[i];
  });

  // The tools of the other categories. An item of another category may land
  // while this one flies; its tool, offered then, would wait at its ready place
  // where no touch takes it, so it parks as this one comes up.
  static constexpr auto others = [] {
    std::array<ToolPlace, kToolPlaces.size() - (tool.empty() ? 0 : 1) - (pair.empty() ? 0 : 1)> places{};
    std::size_t n = 0;
    for (const ToolPlace& place : kToolPlaces) {
      if (place.node != tool && place.node != pair) places[n++] = place;
    }
    return places;
  }();
  static constexpr std::size_t parked = 2 * others.size();

  // The colour starts again (rising layers at 0, falling ones at 255), the
  // other tools park, and the tool and its pair come to their ready places.
  static constexpr auto entrance = stepsOf<layers + parked + (pair.empty() ? 2 : 4)>([](std::size_t i) -> Step {
    if (i < layers) {
      const LayerStep& layer = category.rub.layers[i];
      return FadeTo{layer.node, layer.step > 0 ? 0 : 255};
    }
    if (i < layers + parked) {
      const ToolPlace& place = others[(i - layers) / 2];
      if ((i - layers) % 2 == 0) return Settle{place.node};
      return MoveTo{place.node, place.park, kParkSeconds};
    }
    const Step steps[] = {Settle{tool}, MoveTo{tool, category.toolReady, kReadySeconds}, Settle{pair},
                          MoveTo{pair, category.pairReady, kReadySeconds}};
    return steps[i - layers - parked];
  });
  static constexpr Step offer[] = {Pulse{tool}};
  static constexpr Step pick[] = {Settle{tool}, Show{"handPointer"}};
  static constexpr Step contact[] = {Hide{"handPointer"}, Burst{"star", true}};
  static constexpr Step letGo[] = {StopParticle{"star"}, Hide{"handPointer"}, Settle{tool}};
  static constexpr Step done[] = {
      StopParticle{"star"},
      Cue{kKeepLook, int(C)},
      RandomSound{"sounds/expressions/", 9},
      Sound{category.completionSound},
      Burst{"endParticle"},
      Burst{"dressstar"},
      Settle{tool},
      category.sendAway == SendAway::LingerThenPark ? Step{RunOn{tool, listOf(C, kLinger)}}
                                                    : Step{MoveTo{tool, parkingPlace(tool), kParkSeconds}}};
  static constexpr StageRow row{.kind = StageKind::Rub,
                                .tool = tool,
                                .secondGrip = pair,
                                .zone = kZone,
                                .entrance = entrance,
                                .offer = offer,
                                .pick = pick,
                                .letGo = letGo,
                                .rub = {.layers = category.rub.layers,
                                        .gauge = category.rub.gauge,
                                        .sound = "sounds/MakeUp/rub.mp3",
                                        .contact = contact},
                                .done = done};
};

template <std::size_t... R>
constexpr std::array<StageRow, sizeof...(R)> categoryRows(std::index_sequence<R...>) {
  return {CategoryStage<static_cast<std::size_t>(categoryOf(int(R)))>::row...};
}
inline constexpr std::array<StageRow, kRowCount> kMakeUpStages =
    categoryRows(std::make_index_sequence<kRowCount>{});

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
  static constexpr Step steps[] = {Run{kParkTools}, Wait{2}, Cue{kSwitched}, Play{kPanels[Girl], "ButtonAni", true}};
};

template <std::size_t... C>
constexpr std::array<Steps, kCategoryLists + kListsPerCategory * sizeof...(C)> lists(std::index_sequence<C...>) {
  return {kFaceSteps,
          kButtonsInSteps,
          Switched<0>::steps,
          Switched<1>::steps,
          kParkSteps,
          CategoryStage<C>::flight...,
          CategoryStage<C>::trail...,
          CategoryStage<C>::linger...};
}
inline constexpr auto kLists = lists(std::make_index_sequence<kCategoryCount>{});

// A tool let go flies back to its ready place in 0.5 s and pulses 0.25 s after
// the let-go; nothing holds touches back; the rub's loop plays until the tool
// is let go or the colour is done.
inline constexpr StageTable kMakeUpTable{.rows = kMakeUpStages,
                                         .rules = {.returnSeconds = kReadySeconds,
                                                   .settleSeconds = 0.25,
                                                   .blockWhileReturning = false,
                                                   .blockWhileFinishing = false,
                                                   .stopSoundOnLeave = false},
                                         .setUp = kParkSteps,
                                         .opening = kOpening,
                                         .lists = kLists};

}  // namespace game::makeup
