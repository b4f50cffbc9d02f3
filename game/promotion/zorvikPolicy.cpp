/*
 * Shows the privacy page in a panel and records when the player closes it. init() only listens for
 * touches and sets the menu aside; showpolicyBg() then creates the pictures, the web view and the
 * close button. A touch on that button writes the setting, calls for the banner and puts the parts
 * away. The members are weak pointers, as the node tree owns the parts.
 */
#include "game/promotion/zorvikPolicy.hpp"

#include "game/foundation/Hits.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/bridge/SendMessageWithParams.hpp"
#include "game/promotion/PopupFactory.hpp"
#include "game/promotion/PopupParts.hpp"
#include "game/promotion/PromotionAddresses.hpp"

namespace game {

using namespace engine;

namespace {
Ptr<Sprite> addSprite(Node* parent, const char* image, std::string name, Vec2 position, int z) {
  auto sprite = Sprite::create(image);
  sprite->setName(std::move(name));
  sprite->setPosition(position);
  parent->addChild(sprite, z);
  return sprite;
}
}  // namespace

Ptr<zorvikPolicy> zorvikPolicy::createzorvikPolicy(Menu* menu, Layer* layer) { return create(menu, layer); }
Ptr<zorvikPolicy> zorvikPolicy::create(Menu* menu, Layer* layer) { return createPopup<zorvikPolicy>(menu, layer); }

bool zorvikPolicy::init(Menu* menu, Layer*) {
  if (!Animations::init()) return false;
  listenToTouches(this, [this](const Touch& touch) { return onTouchBegan(touch); });
  // Comes last, so a failed base init leaves the menu as it was.
  setAsideMenu(menu);
  return true;
}

void zorvikPolicy::showpolicyBg() {
  policyPanel = addSprite(this, "privecypolicy/backPenal.png", "policyPanel", {480, 320}, 4).get();
  policyBackdrop = addSprite(this, "privecypolicy/white.png", "policyBackdrop", {480, 320}, 0).get();
  // Once the setting is true the panel comes up without a page, and policyWebView stays empty.
  if (!read(keys::privacyload)) {
    auto page = WebView::create();
    page->setName("policyWebView");
    page->loadURL(privacyPageUrl());
    page->setPosition(475.26, 304.47);
    page->setContentSize({800, 400});
    page->setScalesPageToFit(true);
    addChild(page, 0);
    policyWebView = page.get();
  }
  auto close = addSprite(this, "privecypolicy/cross.png", "policyCloseButton", {926.2, 45.63}, 8);
  close->setScale(0.72);
  policyCloseButton = close.get();
}

bool zorvikPolicy::onTouchBegan(const Touch& touch) {
  Sprite* close = policyCloseButton.get();
  // A hidden button marks the popup as closed: later touches stop here, so the setting and the
  // banner request are not sent twice. Touches before showpolicyBg() stop here as well, on the
  // null button.
  if (!close || !close->isVisible() || !isInside(close, touch)) return false;
  write(keys::privacyload, true);
  SendMessageWithParams("showAd", nullptr);
  if (Sprite* panel = policyPanel.get()) panel->setVisible(false);
  if (WebView* page = policyWebView.get()) page->removeFromParent(true);
  close->setVisible(false);
  if (Sprite* backdrop = policyBackdrop.get()) backdrop->setVisible(false);
  return false;
}

}  // namespace game
