/*
 * Covers a scene with a loading picture while the host side is asked for an interstitial, then
 * gives the scene back. loadInterAd stores the layer and menu and either calls showImage or just
 * sets the two flags that mean loading is over. showImage builds the screen, sends the first
 * request and schedules two steps: requestShow asks for the advertisement to be shown, and
 * endLoadingScreen removes the picture and enables the menu. Other classes follow the progress
 * through the settings store.
 */
#include "game/foundation/loadAd.hpp"

#include "engine/action/actions.hpp"
#include "engine/base/log.hpp"
#include "engine/base/value.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/director.hpp"
#include "game/foundation/HostFlow.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/bridge/NDKHelper.hpp"
#include "game/bridge/SendMessageWithParams.hpp"

namespace game {

using namespace engine;

namespace {

constexpr const char* kAdSelectors = "AdSelectors";
constexpr const char* kLogTag = "loadAd";
// Every scene entry shows the loading screen again, so its pictures stay
// in the texture cache instead of being decoded each time.
constexpr const char* kLoadingPictures[] = {"promotion/Adloading/bg.png", "promotion/Adloading/strip.png",
                                            "promotion/Adloading/bar.png"};

Ptr<Ref> interstitialParameters() {
  auto params = make<RefDictionary>();
  params->set("bundleid", make<RefString>("loadADMob"));
  return params;
}

}  // namespace

void loadAd::loadInterAd(loadAd* layer, Menu* menu) {
  hostLayer = layer;
  hostMenu = menu;
  if (showsInterstitials()) {
    showImage();
    return;
  }
  // A host without advertisements has no interstitial to cover: the scene
  // goes on as a phone's does once its interstitial has closed.
  write(keys::BigBannerload, true);
  write(keys::isOnLoading, false);
}

void loadAd::setHostMenuEnabled(bool enabled) {
  if (Menu* menu = hostMenu.get()) menu->setEnabled(enabled);
}

void loadAd::showImage() {
  loadAd* host = hostLayer.get();
  // hostLayer comes from loadInterAd, which must run first; without a layer no flag is touched and
  // no request is sent.
  if (!host) return;
  for (const char* picture : kLoadingPictures) TextureCache::instance().keep(picture);
  auto background = Sprite::create(kLoadingPictures[0]);
  background->setName("loadingBackground");
  background->setPosition(0, 0);
  background->setAnchorPoint({0, 0});
  host->addChild(background, 9);
  loadingBackground = background.get();
  // Holds back the big banner, which polls this key, until endLoadingScreen or onCloseReturn sets
  // it again.
  write(keys::BigBannerload, false);
  setHostMenuEnabled(false);

  const Size visible = Director::instance().visibleSize();
  // Centred across, 16% of the height above the bottom: a visible size of 960 by 640 gives (480,
  // 320 - 217.6), which is (480, 102.4).
  loadingCentre = {visible.width * 0.5, visible.height * 0.5 - visible.height * 34 / 100};
  write(keys::isOnLoading, true);
  SendMessageWithParams("hideAd", nullptr);
  host->setScaleY(1.0);

  auto strip = Sprite::create(kLoadingPictures[1]);
  strip->setName("loadingStrip");
  strip->setPosition(loadingCentre);
  background->addChild(strip, 3);
  loadingStrip = strip.get();

  auto bar = ProgressTimer::create(Sprite::create(kLoadingPictures[2]));
  bar->setName("loadingBar");
  bar->setPosition(loadingCentre);
  // The bar grows in width only, and the midpoint on its left edge makes it fill from left to
  // right.
  bar->setBarChangeRate({1, 0});
  bar->setMidpoint({0, 0.5});
  bar->setPercentage(0);
  background->addChild(bar, 5);
  loadingBar = bar.get();

  // Emptied before each registration, so here the group holds one selector at a time: returnFromAD
  // now, onCloseReturn once requestShow has run.
  NDKHelper::RemoveSelectorsInGroup(kAdSelectors);
  NDKHelper::AddSelector(kAdSelectors, "returnFromAD", &loadAd::returnFromAD, host);
  SendMessageWithParams("requestAdMobInterstitial", interstitialParameters().get());

  int useCase = read(keys::useCase);
  const int loadSeconds = read(keys::load);
  const int showSeconds = read(keys::show);
  if (useCase < 1 || useCase > 3) {
    // Only the host side can store another value; without this the loading
    // screen would cover the scene for ever.
    logInfo(kLogTag, "unknown useCase " + std::to_string(useCase) + ", using 2");
    useCase = 2;
  }
  // A short fixed timetable that ignores both stored times: the show request goes out after 0.2 s
  // and the screen comes down after 0.4 s.
  if (useCase == 3) {
    runAction(sequence({delay(0.2), call([this] { requestShow(); }), delay(0.2),
                        call([] { write(keys::isOnLoading, false); }),
                        call([] { logDebug(kLogTag, "i am back form another hell"); }),
                        call([this] { endLoadingScreen(); })}));
    return;
  }
  // Cases 1 and 2 share this path. With load 5 and show 1, the bar starts at 1 s and is full at 6
  // s, and the screen goes at 6.2 s; the show request below goes out at 1 + 5 = 6 s, just before
  // that.
  bar->runAction(sequence({delay(1.0), progressTo(loadSeconds, 100),
                           call([] { write(keys::isOnLoading, false); }),
                           call([] { logDebug(kLogTag, "i am back form hell"); }), delay(0.2),
                           call([this] { endLoadingScreen(); })}));
  runAction(sequence({delay(showSeconds + 5), call([this] { requestShow(); })}));
}

void loadAd::requestShow() {
  // This runs after a delay, so the layer is looked up again; if it has gone, nothing is
  // requested.
  loadAd* host = hostLayer.get();
  if (!host) return;
  NDKHelper::RemoveSelectorsInGroup(kAdSelectors);
  NDKHelper::AddSelector(kAdSelectors, "onCloseReturn", &loadAd::onCloseReturn, host);
  SendMessageWithParams("loadAdMobInterstitial", interstitialParameters().get());
}

void loadAd::endLoadingScreen() {
  // The strip and bar are children of the background and go with it. In the timed path this is the
  // last step of the bar's own sequence, so no later step is lost.
  if (Sprite* background = loadingBackground.get()) background->removeFromParent(true);
  setHostMenuEnabled(true);
  write(keys::BigBannerload, true);
}

// The answer is only logged; the show request waits for its delay, not for this.
void loadAd::returnFromAD(Node*, Ref*) { logDebug(kLogTag, "i am called returnFromAD"); }

// Leaves the picture to the timed sequence. Both write the same values, so either may come first.
void loadAd::onCloseReturn(Node*, Ref*) {
  logDebug(kLogTag, "i am called onCloseReturn");
  write(keys::BigBannerload, true);
  write(keys::isOnLoading, false);
  setHostMenuEnabled(true);
}

}  // namespace game
