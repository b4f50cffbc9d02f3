/*
 * Resets the promotion keys, shows the loading animation and then opens the main menu. init calls
 * showLoading, which loads the node and timeline and calls makeLoad; that queues one action
 * sequence which does the rest. The sequence depends on time alone, so the menu opens even when
 * the animation file cannot be loaded.
 */
#include "game/app/Splash.hpp"

#include "engine/action/actions.hpp"
#include "engine/event/event_dispatcher.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/director.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/foundation/LayerFactory.hpp"
#include "game/scenes/MainMenu.hpp"

namespace game {

using namespace engine;

namespace {
constexpr const char* kLoadingFile = "promotion/loadingSc.csb";
}

Ptr<Scene> Splash::createScene() { return createSceneWith<Splash>(); }

bool Splash::init() {
  TextureCache::instance().removeAllTextures();
  for (const StringKey* key : {&keys::rulesMetaResponce, &keys::rulesExitMetaResponce, &keys::exitImagePath,
                               &keys::adImagePath, &keys::newImagePath}) {
    write(*key, kNullValue);
  }
  write(keys::laodingImages, true);
  for (const BoolKey* key : {&keys::downloadAdImageComplete, &keys::downloadExitImageComplete,
                             &keys::downloadThumbImageComplete, &keys::status}) {
    write(*key, false);
  }
  showLoading();
  return true;
}

void Splash::showLoading() {
  // Constructing a scene opens the touch gate (see Animations), so it has to be closed here, after
  // construction.
  disableSceneTouch();
  Ptr<Node> node = SceneLoader::loadNode(kLoadingFile);
  Ptr<Timeline> timeline = SceneLoader::loadTimeline(kLoadingFile);
  if (node) {
    node->setName("loadingNode");
    if (timeline) node->runAction(timeline);
    addChild(node, 20);
  }
  // Weak handles do not keep the node or timeline alive. They are set before makeLoad, whose play
  // steps look the timeline up each time and do nothing when it is gone.
  loadingNode = node.get();
  loadingTimeline = timeline.get();
  makeLoad();
}

void Splash::makeLoad() {
  auto play = [this](const char* name, bool loop) {
    if (Timeline* timeline = loadingTimeline.get()) timeline->play(name, loop);
  };
  runAction(sequence({call([play] { play("loadingAni", true); }), delay(3.0),
                      call([play] { play("Empty", false); }), delay(0.5), call([] {
                        enableSceneTouch();
                        // Listeners are removed before the menu is built; in the opposite order,
                        // any that the menu registered during its construction would be lost as
                        // well.
                        Director::instance().eventDispatcher().removeAllEventListeners();
                        runScene(MainMenu::createScene());
                      })}));
}

}  // namespace game
