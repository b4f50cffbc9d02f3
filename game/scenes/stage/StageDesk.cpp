/*
 * Carries one stage at a time from its offer to its end, through a few shared fields: offered_
 * names the row, holding_ and touchId_ tell which touch has the tool, contact_ marks a running
 * rub, and blocked_ keeps new picks out. Control goes from offer or bringOn to pick, hold and
 * drag, and leaves by finish or letGo. The steps that finish runs come back through performStage,
 * where an Offer step starts the next round. attach must come first, because runner_ and music_
 * are null until then.
 */
#include "game/scenes/stage/StageDesk.hpp"

#include <string>
#include <vector>

#include "engine/action/actions.hpp"
#include "engine/base/overloaded.hpp"
#include "game/foundation/Animations.hpp"
#include "game/scenes/stage/RubProgress.hpp"
#include "game/foundation/Hits.hpp"

namespace game {

using namespace engine;

namespace {

// The tag of a let-go's steps and its offer again, so that a pick can cancel them.
constexpr int kReturnTag = 0x5702;
// The tag of an entrance and the offer after it, which a pick cancels.
constexpr int kEntranceTag = 0x5705;

}  // namespace

StageDesk::StageDesk(const StageTable &table) : table_(table), rules_(table.rules) {}

StageDesk::StageDesk(std::span<const StageRow> rows, StageRules rules) : StageDesk(StageTable{rows, rules}) {}

void StageDesk::attach(Node &runner, Music &music, CueHandler cue) {
  runner_ = &runner;
  music_ = &music;
  player_.attach(runner, music, std::move(cue), table_.lists);
  // The handler captures this, so the desk must stay at the same address once attached.
  player_.setStageHandler([this](const Step &step) { performStage(step); });
}

const StageRow *StageDesk::current() const {
  if (offered_ < 0 || offered_ >= static_cast<int>(rows().size())) return nullptr;
  return &rows()[static_cast<std::size_t>(offered_)];
}

void StageDesk::offer(int stage) {
  if (isClosed() || stage < 0 || stage >= static_cast<int>(rows().size())) return;
  offered_ = stage;
  run(rows()[static_cast<std::size_t>(stage)].offer);
  if (offerHeard_) offerHeard_();
}

bool StageDesk::gripped(const StageRow &row, Vec2 point, bool shownOnly) const {
  // An empty grip falls back to the tool, but an empty secondGrip matches nothing. With shownOnly
  // false a hidden node still counts, as in pick.
  for (std::string_view grip : {row.grip.empty() ? row.tool : row.grip, row.secondGrip}) {
    const Node *node = grip.empty() ? nullptr : cast().node(grip);
    if (node && (!shownOnly || node->isVisibleInTree()) && gripContains(node, point)) return true;
  }
  return false;
}

bool StageDesk::onOtherTool(Vec2 point) const {
  for (std::size_t i = 0; i < rows().size(); ++i) {
    if (static_cast<int>(i) != offered_ && gripped(rows()[i], point, true)) return true;
  }
  return false;
}

void StageDesk::bringOn(int stage) {
  if (isClosed() || stage < 0 || stage >= static_cast<int>(rows().size())) return;
  const StageRow &row = rows()[static_cast<std::size_t>(stage)];
  if (row.entrance.empty()) {
    offer(stage);
    return;
  }
  offered_ = stage;
  // Joined into one list, the offer steps come after the entrance's own waits and share its tag,
  // so one cancel drops both.
  std::vector<Step> steps(row.entrance.begin(), row.entrance.end());
  steps.insert(steps.end(), row.offer.begin(), row.offer.end());
  player_.run(steps, kEntranceTag);
  if (offerHeard_) offerHeard_();
}

bool StageDesk::pick(const Touch &touch, Vec2 point) {
  const StageRow *row = current();
  if (!row || !acceptsTouches() || holding_) return false;
  if (!gripped(*row, point, false)) return false;
  // A tap is over at once and does not set holding_, so the release that follows finds nothing to
  // let go.
  if (row->kind == StageKind::Tap) {
    playPickSound();
    finish();
    return true;
  }
  return hold(touch);
}

void StageDesk::playPickSound() {
  if (!rules_.pickSound.empty()) music_->playEffect(std::string(rules_.pickSound));
}

bool StageDesk::hold(const Touch &touch) {
  const StageRow *row = current();
  if (!row || !acceptsTouches() || holding_ || row->kind == StageKind::Tap) return false;
  playPickSound();
  // The let-go's pending steps and its offer again must not act on a tool the
  // finger holds once more.
  dropPending();
  Node *tool = cast().node(row->tool);
  if (tool) {
    tool->stopActionByTag(StepPlayer::kMoveTag);
    heldRotation_ = tool->rotation();
    if (row->holdRotation) tool->setRotation(*row->holdRotation);
  }
  holding_ = true;
  touchId_ = touch.id;
  run(row->pick);
  return true;
}

void StageDesk::drag(const Touch &touch, Vec2 point) {
  const StageRow *row = current();
  if (!row || !holding_ || touch.id != touchId_ || isClosed()) return;
  if (!Animations::isSceneTouchEnable()) {
    letGo();
    return;
  }
  Node *tool = cast().node(row->tool);
  if (tool) tool->setPosition(point);
  Node *zone = cast().node(row->zone);
  if (row->kind == StageKind::Drop) {
    const bool meets = rules_.dropAtTouch ? boxContains(zone, point) : boxesMeet(tool, zone);
    if (meets) finish();
    return;
  }
  if (!boxesMeet(tool, zone)) {
    // Without stopSoundOnLeave contact_ stays true off the zone, so coming back does not start a
    // second loop over the first.
    if (contact_ && rules_.stopSoundOnLeave) {
      contact_ = false;
      music_->stopAllEffect();
    }
    run(row->rub.away);
    return;
  }
  if (!contact_) {
    contact_ = true;
    music_->playEffect(std::string(row->rub.sound), true);
  }
  run(row->rub.contact);
  // With a first layer at opacity 10, a step of -5 and doneAt 0, two moves bring it to 5 and 0,
  // and the third reads done.
  if (rubOnce(row->rub, cast()) == RubOutcome::Done) finish();
}

void StageDesk::place(const Touch &touch) {
  if (holding_ && touch.id == touchId_ && !isClosed()) finish();
}

void StageDesk::release(const Touch &touch) {
  if (holding_ && touch.id == touchId_) letGo();
}

void StageDesk::letGo() {
  const StageRow *row = current();
  if (!row || !holding_ || isClosed()) return;
  holding_ = false;
  contact_ = false;
  // Sounds stop before the let-go steps run, or a sound among those steps would be cut off.
  music_->stopAllEffect();
  if (rules_.blockWhileReturning) blocked_ = true;
  player_.run(row->letGo, kReturnTag);
  player_.moveNode(row->tool, cast().home(row->tool), rules_.returnSeconds);
  const int stage = offered_;
  const double rotation = heldRotation_;
  const bool turned = row->holdRotation.has_value();
  // With the default times the tool is home after 0.3 s and this runs at 0.5 s. The stage is
  // captured by value since offered_ may change meanwhile, and offer is called instead of bringOn
  // so that the entrance is not played again.
  Action *settle = runner_->runAction(sequence({delay(rules_.settleSeconds), call([this, stage, rotation, turned] {
                                                  if (rules_.blockWhileReturning) blocked_ = false;
                                                  if (turned) {
                                                    if (Node *tool = cast().node(rows()[stage].tool)) {
                                                      tool->setRotation(rotation);
                                                    }
                                                  }
                                                  offer(stage);
                                                })}));
  if (settle) settle->setTag(kReturnTag);
}

void StageDesk::finish() {
  // A row must be offered here, since the pointer is not tested. place can rely on holding_, which
  // is true only while offered_ names a row.
  const StageRow &row = *current();
  if (row.kind == StageKind::Rub) {
    music_->stopAllEffect();
    contact_ = false;
  }
  holding_ = false;
  // These fields are set before the done steps run: an Offer or Unblock with no Wait before it
  // acts at once, and setting them afterwards would undo it.
  offered_ = -1;
  if (rules_.blockWhileFinishing) blocked_ = true;
  run(row.done);
}

// A let-go's steps and its settle action share kReturnTag, so each loop goes on until no action
// with its tag is left.
void StageDesk::dropPending() {
  while (runner_->getActionByTag(kReturnTag)) runner_->stopActionByTag(kReturnTag);
  while (runner_->getActionByTag(kEntranceTag)) runner_->stopActionByTag(kEntranceTag);
}

void StageDesk::withdraw() {
  if (isClosed()) return;
  dropPending();
  if (contact_) music_->stopAllEffect();
  holding_ = false;
  contact_ = false;
  offered_ = -1;
}

void StageDesk::close() {
  player_.close();
  holding_ = false;
  contact_ = false;
}

// An Offer step goes through bringOn, so a stage reached from a step list gets its entrance.
void StageDesk::performStage(const Step &step) {
  std::visit(Overloaded{
                 [this](const Offer &o) { bringOn(o.stage); },
                 [this](const Block &) { blocked_ = true; },
                 [this](const Unblock &) { blocked_ = false; },
                 [this](const Withdraw &) { withdraw(); },
                 [](const auto &) {},
             },
             step);
}

}  // namespace game
