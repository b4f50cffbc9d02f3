/*
 * Lays the promotion picture over the main menu and runs the menu's exit panel. init() loads the
 * picture only where the promotion shows, then shuts touches out for a while, unless the exit
 * panel is built straight away. From then on the back key and the panel's buttons drive the same
 * open and close steps. Those steps share panel.exitPanelOpen, the scene-touch gate and the menu's
 * enabled state, which have to change together.
 */
#include "game/promotion/mainAd.hpp"

#include "engine/action/actions.hpp"
#include "engine/base/log.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/foundation/HostFlow.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/promotion/PopupFactory.hpp"
#include "game/promotion/PopupParts.hpp"

namespace game {

using namespace engine;

namespace {
constexpr const char* kLogTag = "mainAd";

void hidePicture(Node* node) {
  if (!node) return;
  // Both visibility and opacity are changed, so showing the picture again takes both.
  node->setVisible(false);
  node->setOpacity(0);
}
}  // namespace

Ptr<mainAd> mainAd::createmainAd(Menu* menu, Layer* layer) { return create(menu, layer); }
Ptr<mainAd> mainAd::create(Menu* menu, Layer* layer) { return createPopup<mainAd>(menu, layer); }

bool mainAd::init(Menu* menu, Layer*) {
  if (!loadAd::init()) return false;
  sceneMenu = menu;
  const bool exitImageDownloaded = read(keys::downloadExitImageComplete);
  const bool adImageDownloaded = read(keys::downloadAdImageComplete);
  const bool thumbImageDownloaded = read(keys::downloadThumbImageComplete);
  listenToTouches(this, [this](const Touch& touch) { return onTouchBegan(touch); });
  write(keys::isAdShowing, false);

  // Without the promotion the overlay is only the menu's exit confirmation.
  if (showsPromotion()) {
    const ScenePart overlay = addSceneFile(this, "mainAd.csb", "overlayNode", 20.0);
    overlayNode = overlay.node;
    overlayTimeline = overlay.timeline;
    Node* root = overlay.node.get();
    adNode = findNode(root, "ad");
    newImageNode = findNode(root, "newImg");
    overlayPrivacyButton = findNode(root, "privacyBtn");
    modalLink = findNode(findNode(root, "modal"), "link");
    if (Node* link = modalLink.get()) link->setPosition(link->position().x + 6.0, link->position().y);
    if (!adImageDownloaded) hidePicture(adNode.get());
    if (!thumbImageDownloaded) hidePicture(newImageNode.get());
  }

  // Two gates are shut: touchBlocked stops this overlay's own buttons, and the scene-touch gate
  // stops the menu below. Both open after 4 s, or at once through loadDefault2().
  touchBlocked = true;
  disableSceneTouch();
  runAction(sequence({delay(4.0), call([this] {
                        touchBlocked = false;
                        enableSceneTouch();
                      })}));
  if (!exitImageDownloaded) loadDefault2();
  return true;
}

void mainAd::loadDefault2() {
  // Lifts the block that init() has just set: the overlay answers at once.
  enableSceneTouch();
  touchBlocked = false;
  panel.build(this, 20.0, [this] { onBackKey(); });
}

void mainAd::onExit() {
  // The back-key callback holds a plain this, so it is dropped when the overlay leaves the stage.
  panel.stopListening();
  loadAd::onExit();
}

void mainAd::onBackKey() {
  if (panel.exitPanelOpen) {
    closeExitPanel();
    return;
  }
  panel.play("exitIn");
  panel.exitPanelOpen = true;
  if (Node* privacy = overlayPrivacyButton.get()) privacy->setVisible(false);
  if (Timeline* timeline = overlayTimeline.get()) timeline->play("policyOutGoing", false);
  disableSceneTouch();
  if (Menu* menu = sceneMenu.get()) menu->setEnabled(false);
}

void mainAd::closeExitPanel() {
  panel.exitPanelOpen = false;
  // The menu comes back together with the scene touches, half a second after the tap. As that tap
  // is not claimed, an earlier return would let it press something beneath the panel.
  runAction(sequence({delay(0.5), call([this] {
                        enableSceneTouch();
                        if (Menu* menu = sceneMenu.get()) menu->setEnabled(true);
                      })}));
  panel.play("exitOut");
}

bool mainAd::onTouchBegan(const Touch& touch) {
  // Until loadDefault2() has built the panel there are no buttons to look up.
  if (touchBlocked || !panel.isBuilt()) return false;
  logDebug(kLogTag, "inside promotion classs touch");
  logDebug(kLogTag, "inside exit touch");
  switch (panel.buttonAt(touch)) {
    case ExitPanel::Button::No: closeExitPanel(); break;
    case ExitPanel::Button::Yes: exitGame(); break;
    case ExitPanel::Button::None: break;
  }
  return false;
}

}  // namespace game
