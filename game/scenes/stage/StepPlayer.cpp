/*
 * Turns lists of steps into engine actions and carries out each step on the nodes, timelines and
 * music it finds through the cast. A list enters through run, which performs its opening steps
 * itself and hands the rest to toAction as delays and calls; those calls come back through
 * perform, or performAlways for a loop, and both end in the one visit that acts. A Run or RunOn
 * step leads from there into run again, so lists can start others. attach has to come first: run
 * does nothing without a runner, and the sound steps use the music unchecked.
 */
#include "game/scenes/stage/StepPlayer.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/action/actions.hpp"
#include "engine/base/overloaded.hpp"
#include "engine/base/random.hpp"
#include "engine/nodes/particle_system.hpp"
#include "game/foundation/Animations.hpp"

namespace game {

using namespace engine;

namespace {

// Clamping comes before the narrowing, which would wrap: 300 becomes 255 here, where a bare cast
// would give 44.
std::uint8_t opacityOf(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

}  // namespace

void StepPlayer::attach(Node &runner, Music &music, CueHandler cue, std::span<const Steps> lists) {
  runner_ = &runner;
  music_ = &music;
  cue_ = std::move(cue);
  lists_ = lists;
}

// Each Wait becomes a delay and every other step a call between them, so roles are looked up when
// the step's turn comes, not when the list starts.
ActionPtr StepPlayer::toAction(Steps steps, bool looping, Node *own) {
  std::vector<ActionPtr> actions;
  actions.reserve(steps.size());
  for (const Step &step : steps) {
    if (const Wait *wait = std::get_if<Wait>(&step)) {
      actions.push_back(delay(wait->seconds));
    } else {
      // The step is copied into the call, but this and own are plain pointers that must live as
      // long as the action.
      actions.push_back(call([this, step, looping, own] {
        // Loop steps skip the closed_ check, which keeps a running loop alive after close. A Run
        // step inside one still starts nothing then, as run checks for itself.
        if (looping) {
          performAlways(step, own);
        } else {
          perform(step, own);
        }
      }));
    }
  }
  return sequence(std::move(actions));
}

void StepPlayer::run(Steps steps, int tag) {
  if (runner_) run(steps, tag, *runner_);
}

void StepPlayer::run(Steps steps, int tag, Node &node) {
  if (!runner_ || closed_) return;
  // On the runner own stays null, so a step that names kOwnNode there finds no node and does
  // nothing.
  Node *own = &node == runner_ ? nullptr : &node;
  const auto loop = std::find_if(steps.begin(), steps.end(), [](const Step &s) { return std::holds_alternative<Loop>(s); });
  // Splits the list at its first Loop. For Show, Wait, Hide, Loop, Pulse, Wait, loopAt is 3: Show
  // is performed now, Wait and Hide run once, and Pulse and Wait repeat. Without a Loop, loopAt is
  // the size and the whole list runs once.
  const std::size_t loopAt = static_cast<std::size_t>(loop - steps.begin());
  Steps once = steps.first(loopAt);
  std::size_t first = 0;
  while (first < once.size() && !std::holds_alternative<Wait>(once[first])) perform(once[first++], own);
  once = once.subspan(first);
  Ptr<Action> action;
  if (loop == steps.end()) {
    if (once.empty()) return;
    action = toAction(once, false, own);
  } else {
    const Steps body = steps.subspan(loopAt + 1);
    if (once.empty()) {
      action = repeatForever(toAction(body, true, own));
    } else {
      // An endless repeat has no place inside a sequence, so the last call of the run-once part
      // starts it as a separate action. It gets the same tag, so stopping by tag works in either
      // phase.
      action = sequence({toAction(once, false, own), call([this, body, tag, &node, own] {
                           if (Action *again = node.runAction(repeatForever(toAction(body, true, own)))) {
                             again->setTag(tag);
                           }
                         })});
    }
  }
  if (Action *running = node.runAction(std::move(action))) running->setTag(tag);
}

void StepPlayer::moveNode(std::string_view role, Vec2 to, double seconds) { moveNode(cast_.node(role), to, seconds); }

void StepPlayer::moveNode(Node *node, Vec2 to, double seconds) {
  if (!node) return;
  // The earlier move goes even when the new one takes 0 seconds; otherwise it would drag the node
  // away from the position just set.
  node->stopActionByTag(kMoveTag);
  if (seconds <= 0) {
    node->setPosition(to);
    return;
  }
  if (Action *move = node->runAction(moveTo(seconds, to))) move->setTag(kMoveTag);
}

void StepPlayer::flyOnto(Node *node, const FlyOnto &f) {
  const Node *onto = cast_.node(f.onto);
  if (!node || !onto) return;
  // The two nodes may have different parents, so the target passes through world space. With
  // parents merely offset by (100, 0) and (50, 10), a target at (20, 30) is (120, 30) in the world
  // and (70, 20) for the flying node. It is read once: a target that moves later is not followed.
  const Vec2 world = onto->parent() ? onto->parent()->convertToWorldSpace(onto->position()) : onto->position();
  const Vec2 to = node->parent() ? node->parent()->convertToNodeSpace(world) : world;
  node->stopActionByTag(kMoveTag);
  ActionPtr flight = moveTo(f.seconds, to);
  if (f.eased) flight = ease(Ease::CubicInOut, std::move(flight));
  if (Action *move = node->runAction(std::move(flight))) move->setTag(kMoveTag);
}

void StepPlayer::perform(const Step &step) { perform(step, nullptr); }

void StepPlayer::perform(const Step &step, Node *own) {
  if (!closed_) performAlways(step, own);
}

void StepPlayer::performAlways(const Step &step, Node *own) {
  auto node = [this, own](std::string_view role) { return role == kOwnNode ? own : cast_.node(role); };
  auto particle = [&node](std::string_view role) { return nodeAs<ParticleSystem>(node(role)); };
  // Without a stage handler, as in a scene that has no desk, these steps are dropped.
  auto toStage = [this](const Step &s) {
    if (stage_) stage_(s);
  };
  // The visit needs a handler for each kind of step, so a new kind does not compile until it has
  // one here.
  std::visit(Overloaded{
                 [](const Wait &) {},
                 [](const Loop &) {},
                 [this](const Sound &s) {
                   const EffectId id = music_->playEffect(std::string(s.file), s.loop);
                   if (s.jingle) jingle_ = id;
                 },
                 [this](const RandomSound &s) {
                   // Files are numbered from 0: a draw of 7 with a count of 3 picks number 1. A
                   // count of 0 or less gives 0 and avoids the division by zero.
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
                 [&](const MoveTo &m) { moveNode(node(m.node), m.to, m.seconds); },
                 [&](const FlyOnto &f) { flyOnto(node(f.node), f); },
                 [&](const MoveHome &m) { moveNode(node(m.node), cast_.home(m.node), m.seconds); },
                 [&](const KeepHome &k) {
                   // Records where the node stands at this moment, even midway through a move; a
                   // later MoveHome returns there.
                   if (Node *n = node(k.node)) cast_.setHome(k.node, n->position());
                 },
                 [&](const Rotate &r) {
                   if (Node *n = node(r.node)) n->setRotation(r.degrees);
                 },
                 [&](const ScaleX &s) {
                   if (Node *n = node(s.node)) n->setScaleX(s.scale);
                 },
                 [&](const Pulse &p) {
                   if (Node *n = node(p.node)) Animations::scaleUpDown(n, 0.3, 1.1, 1.0);
                 },
                 [&](const Shake &s) {
                   Node *n = node(s.node);
                   if (n && s.eased) {
                     Animations::shakeNodeEase(n, s.by.x, s.by.y, s.seconds);
                   } else if (n) {
                     Animations::shakeNode(n, s.by.x, s.by.y, s.seconds);
                   }
                 },
                 [&](const Still &s) {
                   // This also ends moves, fades and lists that RunOn started on the node.
                   if (Node *n = node(s.node)) n->stopAllActions();
                 },
                 [&](const Settle &s) {
                   if (Node *n = node(s.node)) {
                     // Stopping comes first, since a scaling action cut off midway leaves an odd
                     // size and one still running would overwrite the 1.
                     n->stopAllActions();
                     n->setScale(1);
                   }
                 },
                 [&](const Burst &b) {
                   ParticleSystem *p = particle(b.particle);
                   // With ifIdle an active system is left to play on; without it the burst
                   // restarts from the beginning.
                   if (p && !(b.ifIdle && p->isActive())) p->resetSystem();
                 },
                 [&](const StopParticle &s) {
                   if (ParticleSystem *p = particle(s.particle)) p->stopSystem();
                 },
                 [this](const Run &r) {
                   // The list starts on the runner beside the current one, which does not wait for
                   // it. An index out of range is ignored.
                   if (r.list >= 0 && r.list < static_cast<int>(lists_.size())) run(lists_[static_cast<std::size_t>(r.list)]);
                 },
                 [&](const RunOn &r) {
                   Node *n = node(r.node);
                   if (n && r.list >= 0 && r.list < static_cast<int>(lists_.size())) {
                     // Here the steps become actions of n, which is then their kOwnNode, and
                     // stopping n's actions ends them.
                     run(lists_[static_cast<std::size_t>(r.list)], kStepsTag, *n);
                   }
                 },
                 [&](const Offer &o) { toStage(o); },
                 [&](const Block &b) { toStage(b); },
                 [&](const Unblock &u) { toStage(u); },
                 [&](const Withdraw &w) { toStage(w); },
                 [this](const Cue &c) {
                   if (cue_) cue_(c);
                 },
             },
             step);
}

}  // namespace game
