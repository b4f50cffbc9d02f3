/*
 * Shows a pointing hand after a time without touches and repeats it until something happens. Both
 * the wait and the gesture are actions of the hand sprite, so stopping its actions ends them
 * together. rest() and wake() begin with stop(), which keeps a single chain of turns going:
 * point() books its own successor.
 */
#include "game/scenes/activity/IdleHint.hpp"

#include <vector>

#include "engine/action/actions.hpp"
#include "engine/base/trace.hpp"
#include "game/foundation/SceneParts.hpp"

namespace game {

using namespace engine;

namespace {

constexpr int kTurnTag = 0x4e01;
// The hand's finger tip, from its centre: the picture points up and to the left.
constexpr Vec2 kTip{-14, 40};

// The middle of node's box, in the space of the hand's parent.
Vec2 centreOf(const Node& node, const Node& hand) {
  // The bounding box is in the space of the node's parent, so the centre goes through that parent
  // to world space and from there to the hand's parent.
  const Vec2 centre = node.boundingBox().centre();
  const Vec2 world = node.parent() ? node.parent()->convertToWorldSpace(centre) : centre;
  return hand.parent() ? hand.parent()->convertToNodeSpace(world) : world;
}

// Where the hand stands for its tip to touch point.
Vec2 handAt(Vec2 point) { return {point.x - kTip.x, point.y - kTip.y}; }

// The gesture, about two and a half seconds of it, then the hand hides.
ActionPtr gestureFor(const HintTarget& target, Vec2 from, Vec2 to) {
  std::vector<ActionPtr> steps;
  switch (target.gesture) {
    case HintTarget::Gesture::Tap:
      for (int i = 0; i < 2; ++i) {
        steps.push_back(scaleTo(0.25, 0.8));
        steps.push_back(scaleTo(0.25, 1));
        steps.push_back(delay(0.3));
      }
      break;
    case HintTarget::Gesture::Drop:
      for (int i = 0; i < 2; ++i) {
        // A move of no duration puts the hand back at the tool for the second round; two rounds of
        // 1.3 s make 2.6 s.
        steps.push_back(moveTo(0, handAt(from)));
        steps.push_back(delay(0.2));
        steps.push_back(ease(Ease::SineInOut, moveTo(0.8, handAt(to))));
        steps.push_back(delay(0.3));
      }
      break;
    case HintTarget::Gesture::Rub:
      steps.push_back(delay(0.2));
      steps.push_back(ease(Ease::SineInOut, moveTo(0.6, handAt(to))));
      // Each pair goes 30 to the right and back, so the hand ends on the zone; the whole gesture
      // takes 0.2 + 0.6 + 4 x 0.36 = 2.24 s.
      for (int i = 0; i < 4; ++i) {
        steps.push_back(moveBy(0.18, {30, 0}));
        steps.push_back(moveBy(0.18, {-30, 0}));
      }
      break;
  }
  return sequence(std::move(steps));
}

}  // namespace

void IdleHint::attach(Node& layer, std::function<HintTarget()> target) {
  target_ = std::move(target);
  Sprite* hand = addSprite(layer, {"hand-XS.png", "hintHand", {480, 320}, 7});
  if (hand) hand->setVisible(false);
  hand_ = hand;
}

void IdleHint::stop() {
  Sprite* hand = hand_.get();
  if (!hand) return;
  hand->stopAllActions();
  hand->setVisible(false);
}

void IdleHint::rest() {
  stop();
  schedule(kFirstSeconds);
}

void IdleHint::wake() {
  stop();
  point();
}

void IdleHint::schedule(double seconds) {
  Sprite* hand = hand_.get();
  if (!hand) return;
  if (Action* turn = hand->runAction(sequence({delay(seconds), call([this] { point(); })}))) turn->setTag(kTurnTag);
}

void IdleHint::point() {
  Sprite* hand = hand_.get();
  if (!hand) return;
  const HintTarget target = target_ ? target_() : HintTarget{};
  // Booked before the target is tested, so a turn with nothing to show still leads to another. The
  // 8 s count from the start of the gesture, which is over well before then.
  schedule(kAgainSeconds);
  if (!target.node) return;
  const Vec2 from = centreOf(*target.node, *hand);
  const Vec2 to = target.zone ? centreOf(*target.zone, *hand) : from;
  trace::hint(target.node->name());
  // A tap stopped halfway can leave the hand smaller than full size.
  hand->setScale(1);
  // Puts the finger tip, not the picture's centre, on the target: for a target at (200, 300) the
  // centre stands at (214, 260).
  hand->setPosition(handAt(from));
  hand->setVisible(true);
  hand->runAction(sequence({gestureFor(target, from, to), call([this] {
                              if (Sprite* h = hand_.get()) h->setVisible(false);
                            })}));
}

}  // namespace game
