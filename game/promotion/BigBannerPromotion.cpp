/*
 * Puts a promotion banner over a scene and handles its touches in stages. init sets the menu
 * aside, asks for the links, builds the banner and starts returnfromAdCheck, which sets
 * bannerReady once loading is over; until then onTouchBegan ignores every touch. After that the
 * cross reports the close through the settings store and closes the popup, while the picture hands
 * its stored link to openLinkAfterGate.
 */
#include "game/promotion/BigBannerPromotion.hpp"

#include "engine/action/actions.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/foundation/Hits.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/bridge/SendMessageWithParams.hpp"
#include "game/promotion/PopupFactory.hpp"
#include "game/promotion/ParentGate.hpp"
#include "game/promotion/PopupParts.hpp"
#include "game/promotion/Promotion.hpp"

namespace game {

using namespace engine;

Ptr<BigBannerPromotion> BigBannerPromotion::createBigBannerPromotion(Menu* menu, Layer* layer) {
  return createPopup<BigBannerPromotion>(menu, layer);
}

bool BigBannerPromotion::init(Menu* menu, Layer* layer) {
  if (!Animations::init()) return false;
  hostLayer = layer;
  listenToTouches(this, [this](const Touch& touch) { return onTouchBegan(touch); });
  bannerReady = false;
  setAsideMenu(menu);
  Promotion::instance()->callForLinks();
  write(keys::BigBannerCross, false);
  write(keys::hidetestbaanner, true);
  SendMessageWithParams("loadAdMobBanner", nullptr);

  const ScenePart banner = addSceneFile(this, "promotion/BigBannerland.csb", "bannerNode", 3.0);
  bannerNode = banner.node;
  bannerTimeline = banner.timeline;
  if (Timeline* timeline = banner.timeline.get()) timeline->play("ShowAdd", false);
  crossButton = findNode(banner.node.get(), "cross");
  bannerImage = nodeAs<Sprite>(findNode(banner.node.get(), "white"));

  // Read once: a download that finishes later changes neither this banner's picture nor what a
  // touch on it does.
  bannerDownloaded = read(keys::downloadBigBanner);
  if (bannerDownloaded) showDownloadedPicture(bannerImage.get(), read(keys::ImagePathgameName(1)));
  returnfromAdCheck();
  return true;
}

void BigBannerPromotion::returnfromAdCheck() {
  // Checked at once and then every 2 s, so a key set 6.2 s after the first check is noticed at 8
  // s.
  if (read(keys::BigBannerload)) {
    bannerReady = true;
    return;
  }
  runAction(sequence({delay(2.0), call([this] { returnfromAdCheck(); })}));
}

bool BigBannerPromotion::onTouchBegan(const Touch& touch) {
  if (!bannerReady) return false;
  if (isShownAndTouched(crossButton.get(), touch)) {
    playEffect("sounds/selection.mp3");
    // Written before closePopup because the banner stays on its layer a little longer; the check
    // below then drops touches that miss the cross.
    write(keys::BigBannerCross, true);
    write(keys::hidetestbaanner, false);
    SendMessageWithParams("loadAdMobBanner", nullptr);
    SendMessageWithParams("showAd", nullptr);
    closePopup(*this, bannerTimeline);
    return false;
  }
  // Once it counts as closed, a touch anywhere else is the scene's alone: no click here too.
  if (read(keys::BigBannerCross)) return false;
  // Sounds for a touch anywhere but the cross, even one that opens nothing.
  playEffect("sounds/selection.mp3");
  if (bannerDownloaded && isShownAndTouched(bannerImage.get(), touch)) {
    const std::string link = read(keys::BiggBannerlinkget0);
    if (!link.empty()) openLinkAfterGate(*this, link);
  }
  return false;
}

}  // namespace game
