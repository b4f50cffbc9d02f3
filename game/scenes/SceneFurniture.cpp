#include "game/scenes/SceneFurniture.hpp"

#include "game/bridge/SendMessageWithParams.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/promotion/MoreAppPromotion.hpp"

namespace game {

using namespace engine;

ParticleSystem* addFingerTrail(Node& layer) {
  Ptr<ParticleSystem> trail = ParticleSystem::create("particles/moveParticle.plist");
  trail->setName("moveParticle");
  trail->setPosition(480, 320);
  layer.addChild(trail, 6);
  trail->stopSystem();
  return trail.get();
}

exitMenu* addExitDialog(loadAd& layer) {
  Ptr<exitMenu> dialog = exitMenu::createExitMenu(nullptr, &layer);
  if (!dialog) return nullptr;
  dialog->setName("exitDialog");
  dialog->setGlobalZOrder(10);
  layer.addChild(dialog, 30);
  return dialog.get();
}

void openMoreApps(loadAd& layer, const std::function<void()>& poll) {
  layer.stopAllEffect();
  layer.playEffect("sounds/selection.mp3");
  write(keys::MoreAppClick, false);
  SendMessageWithParams("hideAd", nullptr);
  poll();
  if (Ptr<MoreAppPromotion> gallery = MoreAppPromotion::createMoreAppPromotion(nullptr, &layer)) {
    layer.addChild(gallery, 5);
  }
}

}  // namespace game
