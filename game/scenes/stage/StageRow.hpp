#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "game/scenes/stage/StageSteps.hpp"

// One row of an activity's stage table, read by StageDesk: which tool, which
// zone, what kind of work, and the steps around it. Rows are constexpr data;
// node and timeline names are StageCast roles.
namespace game {

enum class StageKind {
  // Touching the tool is the whole work.
  Tap,
  // Done on the first move in which the tool's box meets the zone's box.
  Drop,
  // Every move with the tool over the zone steps the rub's layers until its
  // gauge reads done.
  Rub,
};

// A picture layer that a rub fades, one step per move, within 0..255.
struct LayerStep {
  std::string_view node;
  int step = 0;
  // Opacity set when the rub is done; none leaves it as it is.
  std::optional<int> final = std::nullopt;
};

// What tells a rub that it is done, read before each move's step.
struct Gauge {
  enum class Reading {
    // The opacity of the rub's first layer (its steps move it).
    FirstLayer,
    // The horizontal scale of node, a progress fill that each move advances.
    FillScale,
  };
  Reading reading = Reading::FirstLayer;
  // Done once the reading has reached doneAt: at or above when rising, at or
  // below when falling. A first-layer gauge rises with a positive step; a
  // fill rises with a positive advance.
  double doneAt = 0;
  // FillScale only: the fill node, the step added per move (stored with
  // float precision, as a fill's scale is), and the value set when done.
  std::string_view node = {};
  double advance = 0;
  double final = 0;
};

struct Rub {
  std::span<const LayerStep> layers = {};
  Gauge gauge = {};
  // Looped from the move in which contact starts.
  std::string_view sound = {};
  // Performed on every move over the zone (an effect shown, a hint hidden).
  Steps contact = {};
  // Performed on every move off the zone (the effect hidden).
  Steps away = {};
};

struct StageRow {
  StageKind kind = StageKind::Drop;
  // The node that follows the finger.
  std::string_view tool;
  // The node touched to pick the tool (or tap it); the tool itself when empty.
  std::string_view grip = {};
  // A second node that picks the tool as well (a bottle beside its brush).
  std::string_view secondGrip = {};
  // The box the tool must meet; none for a tap.
  std::string_view zone = {};
  // While held, the tool turns to this rotation; a let-go sets back the one it
  // had.
  std::optional<double> holdRotation = std::nullopt;
  // Performed when an Offer step offers the stage, before its offer steps: the
  // tool coming on. It can be picked from the start; a pick cancels the steps
  // still to come (and the offer steps after them).
  Steps entrance = {};
  // Performed when the stage is offered (its hint animation), after its
  // entrance, and again when a let-go tool is back home.
  Steps offer = {};
  // Performed when the tool is picked, after the pick sound.
  Steps pick = {};
  // Performed when the tool is let go before the stage is done, before it flies
  // home; picking the tool again cancels the steps still to come.
  Steps letGo = {};
  Rub rub = {};
  // Performed when the stage is done: the steps before the first Wait at once,
  // the rest as one sequence. The last one offers the next stage.
  Steps done = {};
};

// How an activity's desk treats every row.
struct StageRules {
  // Played when a tool is picked or tapped; none when empty (the rows' pick steps can carry it).
  std::string_view pickSound = "sounds/selection.mp3";
  // A let-go tool flies home in returnSeconds, and settleSeconds after the
  // let-go its stage is offered again.
  double returnSeconds = 0.3;
  double settleSeconds = 0.5;
  // Touches are held back while a let-go tool flies home.
  bool blockWhileReturning = true;
  // Touches are held back from the moment a stage is done until a step unblocks
  // them.
  bool blockWhileFinishing = true;
  // A drop is done when the touch point is inside the zone's box, wherever
  // the tool's own box is; otherwise when the two boxes meet.
  bool dropAtTouch = false;
  // Contact (and its looped sound) ends when the tool leaves the zone; without
  // it the sound plays on until the tool is let go or the rub is done.
  bool stopSoundOnLeave = true;
};

}  // namespace game
