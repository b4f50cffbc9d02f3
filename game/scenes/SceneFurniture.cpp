/*
 * Holds what scenes share around their own play: particles, entry popups, the exit dialog, waiting
 * for a popup and leaving. A scene puts up its popups with putUpEntryPopups() and waits through
 * pollUntil(), where a settings key is the only link between popup and scene. leaveScene() ends
 * the actions of the whole layer, those waits included.
 */
#include "game/scenes/SceneFurniture.hpp"

#include "engine/action/actions.hpp"
#include "engine/event/event_dispatcher.hpp"
#include "engine/scene/director.hpp"
#include "game/bridge/SendMessageWithParams.hpp"
#include "game/foundation/HostFlow.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/promotion/BigBannerPromotion.hpp"
#include "game/promotion/MoreAppPromotion.hpp"
#include "game/foundation/SceneParts.hpp"

namespace game {

using namespace engine;

namespace {

constexpr double kPollSeconds = 2.0;

// Stopping a node's actions does not reach its children, so the walk goes down the whole tree.
void stopTreeActions(Node& node) {
  node.stopAllActions();
  for (const Ptr<Node>& child : node.children()) stopTreeActions(*child);
}

}  // namespace

void pollUntil(Node& node, const BoolKey& key, std::function<void()> closed) {
  if (read(key)) {
    closed();
    return;
  }
  // The call runs as one of node's actions, so node is there when it does.
  node.runAction(sequence({delay(kPollSeconds), call([&node, key, closed] { pollUntil(node, key, closed); })}));
}

void PopupGate::waitFor(Node& layer, const BoolKey& key, std::function<void()> closed) {
  // Set before polling: when the key is already true, closed runs inside pollUntil(), and setting
  // it afterwards would leave the gate open for good.
  open_ = true;
  pollUntil(layer, key, [this, closed = std::move(closed)] {
    open_ = false;
    if (closed) closed();
  });
}

ParticleSystem* addParticles(Node& layer, const char* file, std::string name, int z) {
  return addParticle(layer, {file, std::move(name), {480, 320}, z});
}

ParticleSystem* addFingerTrail(Node& layer) { return addParticles(layer, "particles/moveParticle.plist", "moveParticle", 6); }

exitMenu* addExitDialog(loadAd& layer) {
  Ptr<exitMenu> dialog = exitMenu::createExitMenu(nullptr, &layer);
  if (!dialog) return nullptr;
  dialog->setName("exitDialog");
  dialog->setGlobalZOrder(10);
  layer.addChild(dialog, 30);
  return dialog.get();
}

// The dialog is found by the name addExitDialog() gives it. Without one touch comes back; with its
// panel open touch stays off, so play cannot go on beneath it.
void reopenSceneTouch(loadAd& layer) {
  const auto* dialog = dynamic_cast<const exitMenu*>(layer.getChildByName("exitDialog"));
  if (!dialog || !dialog->isPanelOpen()) Animations::enableSceneTouch();
}

void putUpEntryPopups(loadAd& layer, const std::function<void()>& loadBigBanner) {
  layer.loadInterAd(&layer, nullptr);
  if (!showsPromotion()) {
    // No banner to wait for: it counts as closed, and the scene's wait ends at once.
    write(keys::BigBannerCross, true);
  } else if (Ptr<BigBannerPromotion> banner = BigBannerPromotion::createBigBannerPromotion(nullptr, &layer)) {
    layer.addChild(banner, 4);
  }
  loadBigBanner();
  addExitDialog(layer);
}

void leaveScene(loadAd& layer, const Node* next) {
  Director::instance().eventDispatcher().removeAllEventListeners(next);
  stopTreeActions(layer);
  layer.stopAllEffect();
  // Played after stopAllEffect(), which would cut it off.
  layer.playEffect("sounds/selection.mp3");
}

Node* keepMoreGamesButton(Node* button) {
  if (button && !showsPromotion()) button->setVisible(false);
  return button;
}

void openMoreApps(loadAd& layer, const std::function<void()>& poll) {
  layer.stopAllEffect();
  layer.playEffect("sounds/selection.mp3");
  // Cleared before poll() reads it, or a true from the last visit would end the wait while the
  // gallery opens.
  write(keys::MoreAppClick, false);
  SendMessageWithParams("hideAd", nullptr);
  poll();
  if (Ptr<MoreAppPromotion> gallery = MoreAppPromotion::createMoreAppPromotion(nullptr, &layer)) {
    layer.addChild(gallery, 5);
  }
}

}  // namespace game
