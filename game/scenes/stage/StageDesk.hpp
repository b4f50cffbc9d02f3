#pragma once

#include <functional>
#include <span>

#include "engine/base/math.hpp"
#include "engine/event/events.hpp"
#include "engine/scene/node.hpp"
#include "game/foundation/Music.hpp"
#include "game/scenes/stage/StageCast.hpp"
#include "game/scenes/stage/StageRow.hpp"
#include "game/scenes/stage/StageTable.hpp"
#include "game/scenes/stage/StepPlayer.hpp"

namespace game {

// The stage mechanism that an activity scene drives with its touches, reading
// the rows of its stage table: one stage is offered at a time; a touch on its
// tool (or its second grip) picks it (or, for a tap, does the stage); the held
// tool follows that touch only; a drop is done when the tool meets the zone, a
// rub when its gauge reads done (RubProgress.hpp); a tool let go before that
// flies home and is offered again; a done stage performs its row's done steps,
// whose last step offers the next stage. A scene that lets the child choose
// withdraws the offered stage when the choice changes.
//
// The desk keeps "a stage is finishing or a tool is flying home" (blocked)
// apart from the scene's own "a popup is open"; the scene asks acceptsTouches()
// as well as its own flag. Once closed (the last stage is over, or the scene is
// being left) it takes no touch and performs no step.
//
// Points are in the layer's space, and boxes are compared as each node reports
// them in its parent's space: activity scene files are laid out so that these
// spaces coincide. Its StepPlayer performs the steps.
class StageDesk {
 public:
  using CueHandler = StepPlayer::CueHandler;

  // The table's rows and lists must outlive the desk (constexpr tables do).
  explicit StageDesk(const StageTable &table);
  explicit StageDesk(std::span<const StageRow> rows, StageRules rules = {});

  // Binds the desk to the scene that owns it; runner and music must outlive it.
  void attach(engine::Node &runner, Music &music, CueHandler cue);
  StageCast &cast() { return player_.cast(); }
  const StageCast &cast() const { return player_.cast(); }
  const StageTable &table() const { return table_; }
  std::span<const StageRow> rows() const { return table_.rows; }
  // Runs the table's starting state, then (when the activity may start) its opening.
  void setUp() { run(table_.setUp); }
  void open() { run(table_.opening); }

  // Offers the stage of row index: performs its offer steps, and its tool can
  // be picked from then on.
  void offer(int stage);
  // The same as an Offer step does it: the row's entrance first, during which
  // the tool can already be picked.
  void bringOn(int stage);
  // The row offered, or -1.
  int offered() const { return offered_; }
  // Called each time a stage is offered (again).
  void onOffer(std::function<void()> heard) { offerHeard_ = std::move(heard); }
  // Whether point is on the tool of a stage not offered now (one to come, or done).
  bool onOtherTool(engine::Vec2 point) const;
  bool isHolding() const { return holding_; }
  // A rub tool is over its zone and its looped sound plays.
  bool inContact() const { return contact_; }

  bool acceptsTouches() const { return !blocked_ && !isClosed(); }
  // Touch began at point: picks the offered stage's tool when point is inside
  // its grip's box (a tap does the stage there and then). Returns whether it
  // did; nothing while touches are not accepted or a tool is held.
  bool pick(const engine::Touch &touch, engine::Vec2 point);
  // Picks the offered stage's tool for touch without looking at its grip, for
  // a scene that has chosen the tool itself (an item of a grid). The same
  // conditions and steps as a pick; returns whether it did.
  bool hold(const engine::Touch &touch);
  // Touch moved: the held tool goes to point and its drop or rub goes on (a
  // drop by StageRules::dropAtTouch). Any
  // touch but the one that picked the tool is ignored. A tool still held when
  // the touch gate has closed (the exit panel opened) is let go instead.
  void drag(const engine::Touch &touch, engine::Vec2 point);
  // Touch ended or cancelled: the tool of that touch, if any, is let go.
  void release(const engine::Touch &touch);
  // The held tool's stage is done where it is, as a drop that met its zone
  // (a tap that puts an item on); any touch but the one that picked it is ignored.
  void place(const engine::Touch &touch);
  // Lets the held tool go: sounds stop, the row's let-go steps run, the tool
  // flies home and, settleSeconds later, its stage is offered again.
  void letGo();
  // Takes the offered stage back, as a Withdraw step does (StageSteps.hpp): no
  // tool can be picked until the next offer; a held tool stays where it is.
  void withdraw();

  // Performs steps as rows' steps are performed, for a scene's own lists.
  void run(Steps steps) { player_.run(steps); }
  // The same under the runner's action tag, which the scene may stop (a wait it replaces).
  void run(Steps steps, int tag) { player_.run(steps, tag); }
  // The same as actions of node, which the steps name kOwnNode (a picture made
  // for one flight): they end with it.
  void run(Steps steps, engine::Node &node) { player_.run(steps, StepPlayer::kStepsTag, node); }
  void unblock() { blocked_ = false; }
  // No touch is taken and no step performed any more; a held tool stays where
  // it is.
  void close();
  bool isClosed() const { return player_.isClosed(); }

 private:
  void playPickSound();
  // Whether point is on one of the row's grips (shown ones only, if asked).
  bool gripped(const StageRow &row, engine::Vec2 point, bool shownOnly) const;
  // Drops a let-go's pending steps and offer again, and an entrance still to come.
  void dropPending();
  void performStage(const Step &step);
  void finish();
  const StageRow *current() const;

  StageTable table_;
  StageRules rules_;
  StepPlayer player_;
  engine::Node *runner_ = nullptr;
  Music *music_ = nullptr;
  int offered_ = -1;
  std::function<void()> offerHeard_;
  bool holding_ = false;
  int touchId_ = 0;
  // The tool's rotation before the pick turned it.
  double heldRotation_ = 0;
  bool contact_ = false;
  bool blocked_ = false;
};

}  // namespace game
