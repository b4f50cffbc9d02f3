/*
 * Implements the shared touch gate, the faded scene change and the repeating node actions. The
 * gate is a stored setting, not a member, so a change made through one scene is seen by all. The
 * recipes need a non-null node.
 */
#include "game/foundation/Animations.hpp"

#include "engine/action/actions.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/transition.hpp"
#include "game/foundation/SettingsKeys.hpp"

namespace game {

using namespace engine;

Animations::Animations() { enableSceneTouch(); }

void Animations::enableSceneTouch() { write(keys::touchState, true); }
void Animations::disableSceneTouch() { write(keys::touchState, false); }
bool Animations::isSceneTouchEnable() { return read(keys::touchState); }

void Animations::runScene(Ptr<Scene> scene) {
  if (!scene) return;
  Director::instance().replaceScene(TransitionFade::create(0.5, std::move(scene)));
}

void Animations::scaleUpDown(Node* node, double d, double scaleA, double scaleB) {
  // The easing covers the whole sequence, waits included, so it bends the timing of the full cycle
  // and not of each scale alone. One cycle lasts 4d: 2 s for d = 0.5.
  node->runAction(repeatForever(
      easeBounceInOut(sequence({delay(d), scaleTo(d, scaleA), delay(d), scaleTo(d, scaleB)}))));
}

namespace {
ActionPtr shakeSteps(double dx, double dy, double d) {
  // The second move undoes the first, so repeats do not drift: with dx = 5, x goes 100, 105, 100
  // in 2d.
  return sequence({moveBy(d, {dx, dy}), moveBy(d, {-dx, -dy})});
}
}  // namespace

void Animations::shakeNode(Node* node, double dx, double dy, double d) {
  node->runAction(repeatForever(shakeSteps(dx, dy, d)));
}

void Animations::shakeNodeEase(Node* node, double dx, double dy, double d) {
  // Out and back are eased as one action, so the motion is slowest at the ends of the cycle and
  // fastest around the turning point.
  node->runAction(repeatForever(easeExponentialInOut(shakeSteps(dx, dy, d))));
}

}  // namespace game
