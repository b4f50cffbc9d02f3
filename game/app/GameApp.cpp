#include "game/app/GameApp.hpp"

#include "engine/scene/director.hpp"
#include "engine/scene/scene.hpp"
#include "game/app/Policy.hpp"
#include "game/app/SearchPaths.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/bridge/SendMessageWithParams.hpp"
#include "game/promotion/Promotion.hpp"

namespace game {

namespace {
// Per-run flags, cleared in this order before any scene reads them.
const BoolKey* const kPerRunFlags[] = {
    &keys::selectionCheck, &keys::Check1,        &keys::Check2,        &keys::Check3,
    &keys::Check4,         &keys::video10Viewed, &keys::video20Viewed, &keys::video30Viewed,
    &keys::internetoff,    &keys::privacyload,   &keys::downloadBigBanner, &keys::downloadmoreapps,
};
}  // namespace

engine::ContextAttributes GameApp::contextAttributes() const { return {8, 8, 8, 8, 24, 8}; }

bool GameApp::applicationDidFinishLaunching() {
  auto& director = engine::Director::instance();
  director.setDisplayStats(false);
  director.setAnimationInterval(1.0 / 30.0);
  director.setDesignResolutionSize({960, 640});
  addAssetSearchPaths();

  write(keys::justOnce, true);
  // Building the policy layer writes its own per-run settings here, before the rest.
  engine::Ptr<engine::Scene> first = Policy::createScene();
  write(keys::isAdLoaded, false);
  write(keys::unityAdLoaded, false);
  SendMessageWithParams("loadAdMobBanner", nullptr);
  for (const BoolKey* flag : kPerRunFlags) write(*flag, false);
  // Both download flags were just cleared, so both feeds are always asked for.
  Promotion::instance()->callforMoreApps();
  Promotion::instance()->callForLinks();
  director.runWithScene(first);
  return true;
}

void GameApp::applicationDidEnterBackground() { engine::Director::instance().stopAnimation(); }
void GameApp::applicationWillEnterForeground() { engine::Director::instance().startAnimation(); }

}  // namespace game
