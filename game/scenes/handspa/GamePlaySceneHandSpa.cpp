#include "game/scenes/handspa/GamePlaySceneHandSpa.hpp"

#include <string>

#include "engine/action/actions.hpp"
#include "engine/event/event_dispatcher.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/director.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/bridge/SendMessageWithParams.hpp"
#include "game/foundation/LayerFactory.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/promotion/BigBannerPromotion.hpp"
#include "game/promotion/MoreAppPromotion.hpp"
#include "game/promotion/PopupParts.hpp"
#include "game/promotion/exitMenu.hpp"
#include "game/scenes/Activities.hpp"
#include "game/scenes/MainMenu.hpp"
#include "game/scenes/PhysicsBorder.hpp"
#include "game/scenes/PopupPoll.hpp"
#include "game/scenes/SceneInput.hpp"
#include "game/scenes/SceneParts.hpp"

namespace game {

using namespace engine;

namespace {

constexpr const char* kSceneFile = "Level2.csb";
constexpr const char* kClick = "sounds/selection.mp3";
constexpr int kMakeUp = 3;

Ptr<ParticleSystem> addParticle(Node& layer, const char* file, std::string name, int z) {
  Ptr<ParticleSystem> system = ParticleSystem::create(file);
  system->setName(std::move(name));
  system->setPosition(480, 320);
  layer.addChild(system, z);
  system->stopSystem();
  return system;
}

}  // namespace

Ptr<Scene> GamePlaySceneHandSpa::createScene() {
  Ptr<PhysicsScene> scene = PhysicsScene::create();
  if (Ptr<GamePlaySceneHandSpa> layer = createLayer<GamePlaySceneHandSpa>(scene->physicsWorld())) {
    scene->addChild(layer);
  }
  return scene;
}

bool GamePlaySceneHandSpa::init(PhysicsWorld& world) {
  TextureCache::instance().removeAllTextures();
  popupOpen = false;
  setPhyWorld(world);
  listenToAcceleration(*this);
  listenToSceneTouches(*this, {.began = [this](const Touch& t) { return touchBegan(t); },
                               .moved = [this](const Touch& t) { touchMoved(t); },
                               .ended = [this](const Touch& t) { touchEnded(t); }});
  burstParticle = addParticle(*this, "particles/karaAndFluffy.plist", "burstParticle", 5).get();
  moveParticle = addParticle(*this, "particles/moveParticle.plist", "moveParticle", 6).get();
  if (!lookUpNodes()) return false;

  homeButton = addSprite(*this, {"home.png", "homeButton", {40, 222}, 1});
  addSoundButton(40, 145, this);
  nextButton = addSprite(*this, {"next.png", "nextButton", {40, 63}, 1});
  return true;
}

void GamePlaySceneHandSpa::setPhyWorld(PhysicsWorld& world) {
  physicsWorld = &world;
  addScreenBorder(*this, world);
}

bool GamePlaySceneHandSpa::lookUpNodes() {
  const ScenePart scene = addSceneFile(this, kSceneFile, "rootNode", 0);
  Node* root = scene.node.get();
  if (!root) return false;
  rootNode = root;
  sceneTimeline = scene.timeline;
  moreGamesButton = findNode(root, "apppromotionbtn");
  for (int i = 0; i < 2; ++i) {
    const std::string number = std::to_string(i + 1);
    Node* girl = findNode(root, "Girl" + number);
    girlNodes[i] = girl;
    girlTimelines[i] = attachTimeline(girl, "Level2_Girl" + number + ".csb");
    girlFaceTimelines[i] = attachTimeline(girl, "Level2_Girl" + number + ".csb");
    play(girlTimelines[i], "Breathing", true);
    play(girlFaceTimelines[i], "Breathing", true);
  }
  cloudsNode = findNode(root, "clouds");
  play(attachTimeline(cloudsNode.get(), "Level2Cloud.csb"), "cloud", true);
  Node* working = findNode(root, "working");
  if (!working) return false;
  workingNode = working;
  workingTimeline = attachTimeline(working, "Level2_Working.csb");
  working->setVisible(false);
  return true;
}

void GamePlaySceneHandSpa::onEnter() {
  loadInterAd(this, nullptr);
  if (Ptr<BigBannerPromotion> banner = BigBannerPromotion::createBigBannerPromotion(nullptr, this)) {
    addChild(banner, 4);
  }
  loadBigBanner();
  Sprite* pointer = addSprite(*this, {"hand-XS.png", "handPointer", {0, 0}, 7});
  shakeNodeEase(pointer, 0, -5, 0.5);
  pointer->setVisible(false);
  handPointer = pointer;
  if (Ptr<exitMenu> dialog = exitMenu::createExitMenu(nullptr, this)) {
    dialog->setName("exitDialog");
    dialog->setGlobalZOrder(10);
    addChild(dialog, 30);
  }
  loadAd::onEnter();
}

void GamePlaySceneHandSpa::onEnterTransitionDidFinish() {
  loadAd::onEnterTransitionDidFinish();
  stopAllEffect();
}

void GamePlaySceneHandSpa::loadBigBanner() {
  popupOpen = true;
  pollUntil(*this, keys::BigBannerCross, [this] {
    popupOpen = false;
    startIntroduction();
  });
}

void GamePlaySceneHandSpa::moreappCheck() {
  pollUntil(*this, keys::MoreAppClick, [this] { popupOpen = false; });
}

void GamePlaySceneHandSpa::startIntroduction() {
  runAction(sequence({delay(3), call([this] {
                        playEffect("sounds/rescueFish.mp3");
                        play(sceneTimeline, "girl1In", false);
                      }),
                      delay(2), call([this] { play(sceneTimeline, "waxIn", false); }), delay(2), call([this] {
                        // The first stage is offered here.
                      })}));
  runAction(repeatForever(sequence({delay(1), call([this] { play(girlTimelines[0], "ani1", false); }), delay(3),
                                    call([this] { play(girlTimelines[1], "ani1", false); }), delay(4)})));
}

bool GamePlaySceneHandSpa::touchBegan(const Touch& touch) {
  if (!isSceneTouchEnable() || popupOpen || leaving) return false;
  const Vec2 point = convertToNodeSpace(touch.location);
  if (ParticleSystem* trail = moveParticle.get()) {
    trail->setPosition(point);
    trail->resetSystem();
  }
  if (isShownAndTouched(homeButton.get(), touch)) {
    disableSceneTouch();
    if (leave()) {
      write(keys::HandPointerPosition, 1);
      runWithInterScene(MainMenu::createScene());
    }
    return false;
  }
  if (isShownAndTouched(nextButton.get(), touch)) {
    const Activity* makeUp = findActivity(kMakeUp);
    if (makeUp && leave()) runScene(makeUp->createScene());
    return false;
  }
  if (isShownAndTouched(moreGamesButton.get(), touch)) {
    openMoreGames();
    return true;
  }
  return true;
}

void GamePlaySceneHandSpa::touchMoved(const Touch& touch) {
  if (ParticleSystem* trail = moveParticle.get()) trail->setPosition(convertToNodeSpace(touch.location));
}

void GamePlaySceneHandSpa::touchEnded(const Touch&) {
  if (ParticleSystem* trail = moveParticle.get()) trail->stopSystem();
}

void GamePlaySceneHandSpa::openMoreGames() {
  popupOpen = true;
  stopAllEffect();
  playEffect(kClick);
  SendMessageWithParams("hideAd", nullptr);
  write(keys::MoreAppClick, false);
  moreappCheck();
  if (Ptr<MoreAppPromotion> gallery = MoreAppPromotion::createMoreAppPromotion(nullptr, this)) {
    addChild(gallery, 3);
  }
}

bool GamePlaySceneHandSpa::leave() {
  if (leaving) return false;
  leaving = true;
  Director::instance().eventDispatcher().removeAllEventListeners();
  stopAllActions();
  stopAllEffect();
  playEffect(kClick);
  return true;
}

}  // namespace game
