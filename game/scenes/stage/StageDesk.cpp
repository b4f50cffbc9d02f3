#include "game/scenes/stage/StageDesk.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/action/actions.hpp"
#include "engine/base/overloaded.hpp"
#include "engine/base/random.hpp"
#include "engine/nodes/particle_system.hpp"
#include "game/foundation/Animations.hpp"
#include "game/scenes/stage/Continuation.hpp"
#include "game/scenes/stage/RubProgress.hpp"
#include "game/scenes/stage/StageHits.hpp"

namespace game {

using namespace engine;

namespace {

// Tags of the desk's actions, so that a pick can cancel a pending return.
constexpr int kStepsTag = 0x5701;
constexpr int kReturnTag = 0x5702;
constexpr int kMoveTag = 0x5703;
constexpr int kFadeTag = 0x5704;

std::uint8_t opacityOf(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

}  // namespace

StageDesk::StageDesk(std::span<const StageRow> rows, StageRules rules) : rows_(rows), rules_(rules) {}

void StageDesk::attach(Node &runner, Music &music, CueHandler cue) {
  runner_ = &runner;
  music_ = &music;
  cue_ = std::move(cue);
}

const StageRow *StageDesk::current() const {
  if (offered_ < 0 || offered_ >= static_cast<int>(rows_.size())) return nullptr;
  return &rows_[static_cast<std::size_t>(offered_)];
}

void StageDesk::offer(int stage) {
  if (closed_ || stage < 0 || stage >= static_cast<int>(rows_.size())) return;
  offered_ = stage;
  run(rows_[static_cast<std::size_t>(stage)].offer);
}

bool StageDesk::pick(const Touch &touch, Vec2 point) {
  const StageRow *row = current();
  if (!row || !acceptsTouches() || holding_) return false;
  const std::string_view grip = row->grip.empty() ? row->tool : row->grip;
  if (!boxContains(cast_.node(grip), point)) return false;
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
  while (runner_->getActionByTag(kReturnTag)) runner_->stopActionByTag(kReturnTag);
  Node *tool = cast_.node(row->tool);
  if (tool) {
    tool->stopActionByTag(kMoveTag);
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
  if (!row || !holding_ || touch.id != touchId_ || closed_) return;
  if (!Animations::isSceneTouchEnable()) {
    letGo();
    return;
  }
  Node *tool = cast_.node(row->tool);
  if (tool) tool->setPosition(point);
  Node *zone = cast_.node(row->zone);
  if (row->kind == StageKind::Drop) {
    const bool meets = rules_.dropAtTouch ? boxContains(zone, point) : boxesMeet(tool, zone);
    if (meets) finish();
    return;
  }
  if (!boxesMeet(tool, zone)) {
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
  if (rubOnce(row->rub, cast_) == RubOutcome::Done) finish();
}

void StageDesk::release(const Touch &touch) {
  if (holding_ && touch.id == touchId_) letGo();
}

void StageDesk::letGo() {
  const StageRow *row = current();
  if (!row || !holding_ || closed_) return;
  holding_ = false;
  contact_ = false;
  music_->stopAllEffect();
  if (rules_.blockWhileReturning) blocked_ = true;
  runSteps(row->letGo, *runner_, [this](const Step &step) { perform(step); }, kReturnTag);
  moveNode(row->tool, cast_.home(row->tool), rules_.returnSeconds);
  const int stage = offered_;
  const double rotation = heldRotation_;
  const bool turned = row->holdRotation.has_value();
  Action *settle = runner_->runAction(sequence({delay(rules_.settleSeconds), call([this, stage, rotation, turned] {
                                                  if (rules_.blockWhileReturning) blocked_ = false;
                                                  if (turned) {
                                                    if (Node *tool = cast_.node(rows_[stage].tool)) {
                                                      tool->setRotation(rotation);
                                                    }
                                                  }
                                                  offer(stage);
                                                })}));
  if (settle) settle->setTag(kReturnTag);
}

void StageDesk::finish() {
  const StageRow &row = *current();
  if (row.kind == StageKind::Rub) {
    music_->stopAllEffect();
    contact_ = false;
  }
  holding_ = false;
  offered_ = -1;
  if (rules_.blockWhileFinishing) blocked_ = true;
  runSteps(
      row.done, *runner_, [this](const Step &step) { perform(step); }, kStepsTag);
}

void StageDesk::run(Steps steps) {
  if (!runner_) return;
  runSteps(
      steps, *runner_, [this](const Step &step) { perform(step); }, kStepsTag);
}

void StageDesk::close() {
  closed_ = true;
  holding_ = false;
  contact_ = false;
}

void StageDesk::moveNode(std::string_view role, Vec2 to, double seconds) {
  Node *node = cast_.node(role);
  if (!node) return;
  node->stopActionByTag(kMoveTag);
  if (seconds <= 0) {
    node->setPosition(to);
    return;
  }
  if (Action *move = node->runAction(moveTo(seconds, to))) move->setTag(kMoveTag);
}

void StageDesk::perform(const Step &step) {
  if (closed_) return;
  auto node = [this](std::string_view role) { return cast_.node(role); };
  auto particle = [this](std::string_view role) { return nodeAs<ParticleSystem>(cast_.node(role)); };
  std::visit(Overloaded{
                 [](const Wait &) {},
                 [this](const Sound &s) {
                   const EffectId id = music_->playEffect(std::string(s.file), s.loop);
                   if (s.jingle) jingle_ = id;
                 },
                 [this](const RandomSound &s) {
                   const int n = s.count > 0 ? Random48::shared().next() % s.count : 0;
                   music_->playEffect(std::string(s.prefix) + std::to_string(n) + ".mp3");
                 },
                 [this](const StopSounds &) { music_->stopAllEffect(jingle_); },
                 [this](const Play &p) {
                   if (Timeline *t = cast_.timeline(p.timeline)) t->play(p.animation, p.loop);
                 },
                 [this](const Frame &f) {
                   if (Timeline *t = cast_.timeline(f.timeline)) t->gotoFrameAndPause(f.frame);
                 },
                 [&](const Show &s) {
                   if (Node *n = node(s.node)) n->setVisible(true);
                 },
                 [&](const Hide &h) {
                   if (Node *n = node(h.node)) n->setVisible(false);
                 },
                 [&](const FadeTo &f) {
                   Node *n = node(f.node);
                   if (!n) return;
                   n->stopActionByTag(kFadeTag);
                   if (f.seconds <= 0) {
                     n->setOpacity(opacityOf(f.opacity));
                   } else if (Action *fade = n->runAction(fadeTo(f.seconds, opacityOf(f.opacity)))) {
                     fade->setTag(kFadeTag);
                   }
                 },
                 [this](const MoveTo &m) { moveNode(m.node, m.to, m.seconds); },
                 [this](const MoveHome &m) { moveNode(m.node, cast_.home(m.node), m.seconds); },
                 [&](const KeepHome &k) {
                   if (Node *n = node(k.node)) cast_.setHome(k.node, n->position());
                 },
                 [&](const Rotate &r) {
                   if (Node *n = node(r.node)) n->setRotation(r.degrees);
                 },
                 [&](const Burst &b) {
                   ParticleSystem *p = particle(b.particle);
                   if (p && !(b.ifIdle && p->isActive())) p->resetSystem();
                 },
                 [&](const StopParticle &s) {
                   if (ParticleSystem *p = particle(s.particle)) p->stopSystem();
                 },
                 [this](const Offer &o) { offer(o.stage); },
                 [this](const Block &) { blocked_ = true; },
                 [this](const Unblock &) { blocked_ = false; },
                 [this](const Cue &c) {
                   if (cue_) cue_(c);
                 },
             },
             step);
}

}  // namespace game
