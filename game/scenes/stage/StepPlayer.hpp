#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/action/actions.hpp"
#include "engine/base/math.hpp"
#include "engine/scene/node.hpp"
#include "game/foundation/Music.hpp"
#include "game/scenes/stage/StageCast.hpp"
#include "game/scenes/stage/StageSteps.hpp"

namespace game {

// Plays lists of steps for any scene: the stage desk's rows, an activity's
// introduction, the menu's and the selection's, a loop of the girls' waves.
// Nodes and timelines are the roles of the player's cast.
//
// A list runs as one action of the runner (the scene layer): the steps before
// the first Wait at once, in the calling frame, the rest in order, each Wait a
// delay, so that a list keeps its timing exactly (waits add up on the fixed
// frame step). Moves and fades run as actions of their nodes. Stopping the
// actions of the scene's tree stops every list. Once closed (the stage is over)
// the player starts and performs no step any more, but a loop that runs goes
// on: it is the scene's idle life, which lasts as long as the scene's actions.
class StepPlayer {
 public:
  using CueHandler = std::function<void(const Cue &)>;
  // The steps that only a stage desk performs (Offer, Block, Unblock, Withdraw).
  using StageHandler = std::function<void(const Step &)>;

  // Tags of the player's actions: lists started by run(), moves and fades.
  static constexpr int kStepsTag = 0x5701;
  static constexpr int kMoveTag = 0x5703;
  static constexpr int kFadeTag = 0x5704;

  // runner and music must outlive the player; lists (a table's, which Run
  // steps name by index) must too (constexpr tables do).
  void attach(engine::Node &runner, Music &music, CueHandler cue, std::span<const Steps> lists = {});
  void setStageHandler(StageHandler stage) { stage_ = std::move(stage); }
  StageCast &cast() { return cast_; }
  const StageCast &cast() const { return cast_; }

  // Starts steps, tagged with tag; nothing before attach or once closed.
  void run(Steps steps, int tag = kStepsTag);
  // The same as actions of node (which must outlive its actions, as the tree's
  // nodes do) instead of the runner's; the steps name it kOwnNode.
  void run(Steps steps, int tag, engine::Node &node);
  // One step, at once (a Wait does nothing here).
  void perform(const Step &step);
  // Moves the node of role to a point of its parent's space: at once for 0
  // seconds, else as a move that replaces the node's earlier one.
  void moveNode(std::string_view role, engine::Vec2 to, double seconds);

  void close() { closed_ = true; }
  bool isClosed() const { return closed_; }

 private:
  engine::ActionPtr toAction(Steps steps, bool looping, engine::Node *own);
  void moveNode(engine::Node *node, engine::Vec2 to, double seconds);
  // Flies node (the step's, looked up by the caller) onto the step's onto.
  void flyOnto(engine::Node *node, const FlyOnto &flight);
  void perform(const Step &step, engine::Node *own);
  // own: the node the steps run on, which kOwnNode names (none for the runner's).
  void performAlways(const Step &step, engine::Node *own);

  StageCast cast_;
  engine::Node *runner_ = nullptr;
  Music *music_ = nullptr;
  CueHandler cue_;
  StageHandler stage_;
  std::span<const Steps> lists_;
  // The last jingle played, which StopSounds spares (it may have ended).
  engine::EffectId jingle_ = 0;
  bool closed_ = false;
};

}  // namespace game
