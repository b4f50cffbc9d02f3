/*
 * Writes the run's starting settings while the first scene is being built, then moves on to Splash
 * from a timed action once the scene's transition has ended.
 */
#include "game/app/Policy.hpp"

#include "engine/action/actions.hpp"
#include "engine/render/texture.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/app/Splash.hpp"
#include "game/foundation/LayerFactory.hpp"

namespace game {

engine::Ptr<engine::Scene> Policy::createScene() { return createSceneWith<Policy>(); }

bool Policy::init() {
  engine::TextureCache::instance().removeAllTextures();
  // A banner-size message later fills in this pair (storeBannerSize in NDKHelper.cpp), so false
  // and 0 stand for no size reported yet.
  write(keys::scaleY, false);
  write(keys::adData, 0);
  write(keys::soundState, true);
  write(keys::effectState, true);
  write(keys::firstStart, true);
  write(keys::touchState, true);
  write(keys::bannerAllowed, false);
  write(keys::useCase, 2);
  write(keys::load, 5);
  write(keys::show, 1);
  return true;
}

void Policy::onEnterTransitionDidFinish() {
  loadAd::onEnterTransitionDidFinish();
  runAction(engine::sequence({engine::delay(0.4), engine::call([] { runScene(Splash::createScene()); })}));
}

}  // namespace game
