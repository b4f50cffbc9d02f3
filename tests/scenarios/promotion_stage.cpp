/*
 * Builds a scene that puts up the promotion popups one second after it is entered, then opens more
 * of them from its own buttons. The kind passed to createScene settles which buttons init adds and
 * which popups enter puts up. Popups and stage share state through the settings keys: a touch
 * handler clears a popup's key, adds the popup and starts waitFor, which holds popupOpen_ true
 * until it reads that key as true.
 */
#include "scenarios/promotion_stage.hpp"

#include "engine/action/actions.hpp"
#include "game/bridge/SendMessageWithParams.hpp"
#include "game/foundation/Hits.hpp"
#include "game/foundation/LayerFactory.hpp"
#include "game/promotion/BigBannerPromotion.hpp"
#include "game/promotion/MoreAppPromotion.hpp"
#include "game/promotion/PopupParts.hpp"
#include "game/promotion/exitMenu.hpp"
#include "game/promotion/mainAd.hpp"
#include "game/promotion/zorvikPolicy.hpp"

namespace stage {

using namespace engine;
using namespace game;

namespace {
Weak<Sprite> addButton(Node* parent, const char* image, const char* name, Vec2 position) {
  auto button = Sprite::create(image);
  button->setName(name);
  button->setPosition(position);
  parent->addChild(button, 1);
  return button.get();
}
}  // namespace

Ptr<Scene> PromotionStage::createScene(Kind kind) {
  auto scene = Scene::create();
  scene->addChild(createLayer<PromotionStage>(kind));
  return scene;
}

bool PromotionStage::init(Kind kind) {
  kind_ = kind;
  listenToTouches(this, [this](const Touch& touch) { return onTouchBegan(touch); });
  auto backdrop = Sprite::create("promotion/loading/bg.png");
  backdrop->setName("backdrop");
  backdrop->setPosition(480, 320);
  addChild(backdrop, -1);
  moreGamesButton_ = addButton(this, "moregame.png", "moreGamesButton", {60, 580});
  if (kind == Kind::Menu) privacyButton_ = addButton(this, "home.png", "privacyButton", {140, 580});
  return true;
}

void PromotionStage::onEnter() {
  loadAd::onEnter();
  // As a scene entered after the start-up: the demo pictures are on disk by then.
  runAction(sequence({delay(kEntrySeconds), call([this] { enter(); })}));
}

void PromotionStage::enter() {
  if (kind_ == Kind::Menu) {
    write(keys::isOnMain, true);
    addChild(mainAd::createmainAd(nullptr, this), 30);
    return;
  }
  loadInterAd(this, nullptr);
  addChild(BigBannerPromotion::createBigBannerPromotion(nullptr, this), 4);
  auto dialog = exitMenu::createExitMenu(nullptr, this);
  dialog->setGlobalZOrder(10);
  addChild(dialog, 30);
  waitFor(keys::BigBannerCross);
}

// Looks at once and then every 2 s, so a key written 3 s after the first look is noticed at 4 s,
// and the stage's buttons stay dead until then. The repeating call keeps only a reference to key,
// so the key object must outlive the wait.
void PromotionStage::waitFor(const BoolKey& key) {
  popupOpen_ = true;
  if (read(key)) {
    popupOpen_ = false;
    return;
  }
  runAction(sequence({delay(2.0), call([this, &key] { waitFor(key); })}));
}

bool PromotionStage::onTouchBegan(const Touch& touch) {
  if (!isSceneTouchEnable() || popupOpen_) return false;
  if (isInside(moreGamesButton_.get(), touch)) {
    SendMessageWithParams("hideAd", nullptr);
    // Must come before waitFor, whose first look is immediate: a true left from an earlier closing
    // would end the wait with the popup still open.
    write(keys::MoreAppClick, false);
    addChild(MoreAppPromotion::createMoreAppPromotion(nullptr, this), 5);
    waitFor(keys::MoreAppClick);
  } else if (isInside(privacyButton_.get(), touch)) {
    SendMessageWithParams("hideAd", nullptr);
    write(keys::privacyload, false);
    auto popup = zorvikPolicy::createzorvikPolicy(nullptr, this);
    addChild(popup, 3);
    popup->showpolicyBg();
    waitFor(keys::privacyload);
  }
  return true;
}

}  // namespace stage
