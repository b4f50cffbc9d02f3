/*
 * Shows a gallery of promoted apps over a scene and turns touches into page flips, store links or
 * closing. init asks Promotion for the feed, loads the scene file and keeps weak references to its
 * nodes, which onTouchBegan later tests touches against. The settings store joins the two sides:
 * Promotion writes picture paths and links there, and the gallery reads them.
 */
#include "game/promotion/MoreAppPromotion.hpp"

#include "engine/timeline/scene_loader.hpp"
#include "game/bridge/SendMessageWithParams.hpp"
#include "game/foundation/Hits.hpp"
#include "game/promotion/PopupFactory.hpp"
#include "game/promotion/ParentGate.hpp"
#include "game/promotion/PopupParts.hpp"
#include "game/promotion/Promotion.hpp"

namespace game {

using namespace engine;

namespace {
void playOnce(const Weak<Timeline>& timeline, const char* animation) {
  if (Timeline* t = timeline.get()) t->play(animation, false);
}
}  // namespace

Ptr<MoreAppPromotion> MoreAppPromotion::createMoreAppPromotion(Menu* menu, Layer* layer) {
  return createPopup<MoreAppPromotion>(menu, layer);
}

bool MoreAppPromotion::init(Menu* menu, Layer* layer) {
  if (!Animations::init()) return false;
  hostLayer = layer;
  listenToTouches(this, [this](const Touch& touch) { return onTouchBegan(touch); });
  setAsideMenu(menu);
  Promotion::instance()->callforMoreApps();
  // The flag is stored before the message goes out, here and again on closing, so that whatever
  // handles the message can read the new value.
  write(keys::hidetestbaanner, true);
  SendMessageWithParams("loadAdMobBanner", nullptr);

  const ScenePart gallery = addSceneFile(this, "promotion/moreappPromotionland.csb", "galleryNode", 3.0);
  galleryNode = gallery.node;
  galleryTimeline = gallery.timeline;
  playOnce(galleryTimeline, "showScreen");
  Node* root = gallery.node.get();
  crossButton = findNode(root, "crossbtn");
  nextButton = findNode(root, "nextbtn");
  backButton = findNode(root, "backbtn");
  for (int i = 0; i < keys::kMoreAppSlots; ++i) {
    appTiles[i] = nodeAs<Sprite>(findNode(root, "exitAd_" + std::to_string(i)));
  }

  // Read once: a feed requested above arrives later through the frame loop, so its pictures and
  // links first work in a gallery opened after the download.
  appsDownloaded = read(keys::downloadmoreapps);
  if (appsDownloaded) {
    for (int i = 0; i < keys::kMoreAppSlots; ++i) {
      showDownloadedPicture(appTiles[i].get(), read(keys::ImagePathmoregameName(i)));
    }
  }
  return true;
}

bool MoreAppPromotion::onTouchBegan(const Touch& touch) {
  playEffect("sounds/selection.mp3");
  if (isShownAndTouched(crossButton.get(), touch)) {
    write(keys::MoreAppClick, true);
    SendMessageWithParams("showAd", nullptr);
    write(keys::hidetestbaanner, false);
    SendMessageWithParams("loadAdMobBanner", nullptr);
    closePopup(*this, galleryTimeline);
    return false;
  }
  if (isShownAndTouched(nextButton.get(), touch)) playOnce(galleryTimeline, "nextScreen");
  if (isShownAndTouched(backButton.get(), touch)) playOnce(galleryTimeline, "showScreen");
  for (int i = 0; i < keys::kMoreAppSlots; ++i) {
    if (!appsDownloaded || !isShownAndTouched(appTiles[i].get(), touch)) continue;
    // A slot the feed left out holds an empty link: with nine links, tiles 9 and 10 open nothing.
    const std::string link = read(keys::moregamelinkget(i));
    if (!link.empty()) openLinkAfterGate(*this, link);
  }
  return false;
}

}  // namespace game
