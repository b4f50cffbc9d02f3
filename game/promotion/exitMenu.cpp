/*
 * Runs the yes/no exit panel over a scene and tells the host side when to show or hide its banner.
 * The back key toggles the panel, and touches are looked up in it once it is built and
 * touchBlocked is off. Opening shuts the scene's touch gate and disables its menu; closing undoes
 * both, the gate with a delay.
 */
#include "game/promotion/exitMenu.hpp"

#include "engine/action/actions.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/bridge/SendMessageWithParams.hpp"
#include "game/promotion/PopupFactory.hpp"
#include "game/promotion/PopupParts.hpp"

namespace game {

using namespace engine;

Ptr<exitMenu> exitMenu::createExitMenu(Menu* menu, Layer* layer) { return create(menu, layer); }
Ptr<exitMenu> exitMenu::create(Menu* menu, Layer* layer) { return createPopup<exitMenu>(menu, layer); }

bool exitMenu::init(Menu* menu, Layer* layer) {
  if (!loadAd::init()) return false;
  sceneMenu = menu;
  sceneLayer = layer;
  const bool onMain = read(keys::isOnMain);
  const bool onLoading = read(keys::isOnLoading);
  const bool exitImageDownloaded = read(keys::downloadExitImageComplete);
  listenToTouches(this, [this](const Touch& touch) { return onTouchBegan(touch); });
  SendMessageWithParams("showAd", nullptr);
  if (onMain || onLoading) SendMessageWithParams("hideAd", nullptr);
  touchBlocked = true;
  runAction(sequence({delay(1.0), call([this] { touchBlocked = false; })}));
  // Must come after the block above, because loadDefault() lifts it at once. With the exit image
  // downloaded, no panel is built here and touches do nothing.
  if (!exitImageDownloaded) loadDefault();
  return true;
}

void exitMenu::loadDefault() {
  touchBlocked = false;
  panel.build(this, 2.0, [this] { onBackKey(); });
}

void exitMenu::onExit() {
  panel.stopListening();
  loadAd::onExit();
}

void exitMenu::onBackKey() {
  if (panel.exitPanelOpen) {
    SendMessageWithParams("showAd", nullptr);
    closePanel();
    return;
  }
  panel.exitPanelOpen = true;
  if (Layer* layer = sceneLayer.get()) layer->setScaleY(1.0);
  disableSceneTouch();
  panel.play("exitIn");
  if (Menu* menu = sceneMenu.get()) menu->setEnabled(false);
}

void exitMenu::closePanel() {
  panel.exitPanelOpen = false;
  // The touch that hit "no" is not claimed and goes on to the scene, so the gate stays shut for
  // another half second.
  runAction(sequence({delay(0.5), call([] { enableSceneTouch(); })}));
  panel.play("exitOut");
  if (Menu* menu = sceneMenu.get()) menu->setEnabled(true);
}

bool exitMenu::onTouchBegan(const Touch& touch) {
  if (touchBlocked || !panel.isBuilt()) return false;
  switch (panel.buttonAt(touch)) {
    case ExitPanel::Button::No: closePanel(); break;
    case ExitPanel::Button::Yes: exitGame(); break;
    case ExitPanel::Button::None: break;
  }
  return false;
}

}  // namespace game
