#include "game/scenes/makeup/GamePlaySceneMakeUp.hpp"

#include <string>

#include "engine/action/actions.hpp"
#include "engine/base/random.hpp"
#include "engine/event/event_dispatcher.hpp"
#include "engine/nodes/particle_system.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/director.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/foundation/LayerFactory.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/scenes/Activities.hpp"
#include "game/scenes/MainMenu.hpp"
#include "game/promotion/PopupParts.hpp"
#include "game/scenes/Photo.hpp"
#include "game/scenes/PhysicsBorder.hpp"
#include "game/scenes/SceneFurniture.hpp"
#include "game/scenes/SceneInput.hpp"
#include "game/scenes/SceneParts.hpp"
#include "game/scenes/stage/ActivityExit.hpp"
#include "game/scenes/stage/StageHits.hpp"

namespace game {

using namespace engine;

namespace {

constexpr const char* kClick = "sounds/selection.mp3";
constexpr int kDressUp = 4;
// The panel frame from which "ButtonOut" takes a panel away.
constexpr int kPanelOutFrame = 180;

}  // namespace

Ptr<Scene> GamePlaySceneMakeUp::createScene() { return createPhysicsSceneWith<GamePlaySceneMakeUp>(); }

bool GamePlaySceneMakeUp::init(PhysicsWorld& world) {
  prepareSceneLayer(*this, &GamePlaySceneMakeUp::touchBegan, &GamePlaySceneMakeUp::touchMoved,
                    &GamePlaySceneMakeUp::touchEnded);
  popupOpen = false;
  addScreenBorder(*this, world);

  const ScenePart scene = addSceneFile(this, "MakeUp.csb", "rootNode", 0);
  Node* root = scene.node.get();
  if (!root) return false;
  rootNode = root;
  sceneTimeline = scene.timeline;
  for (const char* name : {"dressstar", "star"}) {
    if (auto* particles = nodeAs<ParticleSystem>(findNode(root, name))) particles->stopSystem();
  }

  std::array<Node*, kMakeUpGirls> bodies = {};
  for (int g = 0; g < kMakeUpGirls; ++g) {
    const std::string number = std::to_string(g + 1);
    Node* girl = findNode(root, "Girl" + number);
    girlTimelines[g] = attachTimeline(girl, "MakeUpGirl" + number + ".csb");
    bodies[g] = girl ? findNode(girl, "Girl1") : nullptr;
    girlCharTimelines[g] = attachTimeline(bodies[g], "MakeUpCh" + number + ".csb");
    Node* button = findNode(root, "GirlBtn" + number);
    if (!button) return false;
    button->setLocalZOrder(3);
    girlButtons[g] = button;
    toolPanels[g] = findNode(root, "button" + number);
    panelTimelines[g] = attachTimeline(toolPanels[g].get(), "MakeUp" + number + ".csb");
  }
  play(attachTimeline(findNode(root, "clouds"), "Level2Cloud.csb"), "cloud", true);
  moreGamesButton = findNode(root, "apppromotionbtn");
  if (!kit_.build(*this, root, bodies)) return false;
  LoadButton();
  return true;
}

void GamePlaySceneMakeUp::LoadButton() {
  cameraButton = addSprite(*this, {"camera.png", "cameraButton", {116.78, 65}, 1});
  nextButton = addSprite(*this, {"next.png", "nextButton", {192.74, 65}, 1});
  homeButton = addSprite(*this, {"home.png", "homeButton", {46.16, 65}, 1});
  addSoundButton(267.31, 65, this);
  Sprite* hand = addSprite(*this, {"hand-XS.png", "handPointer", {500, 400}, 5});
  shakeNodeEase(hand, 40, 0, 0.6);
  hand->setVisible(false);
  MakeUpEffects effects;
  effects.handPointer = hand;
  effects.end = addParticles(*this, "particles/DressUpEnd.plist", "endParticle", 5);
  effects.tap = addParticles(*this, "particles/tinyExp.plist", "tapParticle", 6);
  effects.move = addFingerTrail(*this);
  effects.star = nodeAs<ParticleSystem>(findNode(rootNode.get(), "star"));
  effects.dressStar = nodeAs<ParticleSystem>(findNode(rootNode.get(), "dressstar"));
  tapParticle = effects.tap;
  kit_.setEffects(std::move(effects));
}

void GamePlaySceneMakeUp::onEnter() {
  putUpEntryPopups(*this, [this] { loadBigBanner(); });
  loadAd::onEnter();
}

void GamePlaySceneMakeUp::onEnterTransitionDidFinish() {
  loadAd::onEnterTransitionDidFinish();
  runAction(sequence({delay(1), call([this] {
                        playEffect("sounds/dressUpstart.mp3");
                        play(panelTimelines[0], "BUttonComing", false);
                        play(sceneTimeline, "ButtonComing", false);
                        play(girlTimelines[0], "GirlComing", false);
                      }),
                      delay(1.5), call([this] {
                        play(panelTimelines[0], "ButtonAni", true);
                        categoriesEnabled = true;
                        girlButtonEnabled[1] = true;
                      })}));
  auto both = [this](const char* animation) {
    for (const auto& timeline : girlCharTimelines) play(timeline, animation, false);
  };
  runAction(repeatForever(sequence({call([both] { both("ani1"); }), delay(4.5), call([this, both] {
                                      const int r = int(Random48::shared().next() % 7);
                                      playEffect("sounds/expressions1/" + std::to_string(r) + ".mp3");
                                      both("Breathing");
                                    }),
                                    delay(4.5)})));
}

void GamePlaySceneMakeUp::loadBigBanner() {
  popupOpen = true;
  pollUntil(*this, keys::BigBannerCross, [this] {
    popupOpen = false;
    runAction(sequence({delay(3), call([this] {
                          playEffect("sounds/rescueFish.mp3");
                          play(sceneTimeline, "buttonIn", false);
                        }),
                        delay(1.5), call([this] { play(sceneTimeline, "buttonBlink", true); })}));
  });
}

void GamePlaySceneMakeUp::moreappCheck() {
  pollUntil(*this, keys::MoreAppClick, [this] { popupOpen = false; });
}

bool GamePlaySceneMakeUp::touchBegan(const Touch& touch) {
  if (!isSceneTouchEnable() || popupOpen || switching) return false;
  if (buttonTouched(homeButton.get(), touch)) {
    leave();
    playEffect(kClick);
    write(keys::HandPointerPosition, 6);
    runWithInterScene(MainMenu::createScene());
    return false;
  }
  if (buttonTouched(nextButton.get(), touch)) {
    if (Ptr<Scene> dressUp = buildActivity(kDressUp)) {
      leave(dressUp.get());
      runWithInterScene(std::move(dressUp));
      return false;
    }
  }
  if (buttonTouched(cameraButton.get(), touch)) {
    takePhoto();
    return false;
  }
  if (buttonTouched(moreGamesButton.get(), touch)) {
    openMoreGames();
    return false;
  }
  const Vec2 point = convertToNodeSpace(touch.location);
  if (ParticleSystem* trail = tapParticle.get()) {
    trail->setPosition(point);
    trail->resetSystem();
  }
  for (int g = 0; g < kMakeUpGirls; ++g) {
    if (girlButtonEnabled[g] && buttonTouched(girlButtons[g].get(), touch)) {
      switchGirl(g);
      return false;
    }
  }
  if (const int category = categoriesEnabled ? kit_.categoryAt(currentGirl, touch) : -1; category >= 0) {
    kit_.openCategory(category);
    return false;
  }
  if (kit_.page(touch)) return false;
  kit_.pickItem(touch, point);
  kit_.pickUpTool(touch, point);
  return true;
}

void GamePlaySceneMakeUp::touchMoved(const Touch& touch) {
  // The exit panel closes the gate: a held tool is let go as a release would.
  if (!isSceneTouchEnable()) {
    kit_.letGo();
    return;
  }
  kit_.rub(touch, convertToNodeSpace(touch.location));
}

void GamePlaySceneMakeUp::touchEnded(const Touch& touch) { kit_.release(touch); }

void GamePlaySceneMakeUp::switchGirl(int girl) {
  playEffect(kClick);
  currentGirl = girl;
  switching = true;
  kit_.closeGrid();
  kit_.parkTools();
  for (int h = 0; h < kMakeUpGirls; ++h) {
    if (girlButtonEnabled[h]) continue;
    if (Timeline* panel = panelTimelines[h].get()) panel->gotoFrameAndPause(kPanelOutFrame);
    play(panelTimelines[h], "ButtonOut", false);
    play(girlTimelines[h], "GirlOut", false);
    girlButtonEnabled[h] = true;
  }
  girlButtonEnabled[girl] = false;
  play(panelTimelines[girl], "BUttonComing", false);
  play(girlTimelines[girl], "GirlComing", false);
  runAction(sequence({delay(2), call([this] {
                        switching = false;
                        play(panelTimelines[currentGirl], "ButtonAni", true);
                      })}));
}

void GamePlaySceneMakeUp::takePhoto() {
  playEffect("sounds/completion.mp3");
  kit_.closeGrid();
  std::vector<PhotoHidden> hidden = {{nextButton.get()}, {homeButton.get()}, {cameraButton.get()}};
  for (int g = 0; g < kMakeUpGirls; ++g) {
    hidden.push_back({toolPanels[g].get()});
    hidden.push_back({girlButtons[g].get()});
  }
  game::takePhoto(*this, hidden);
}

void GamePlaySceneMakeUp::openMoreGames() {
  popupOpen = true;
  openMoreApps(*this, [this] { moreappCheck(); });
}

void GamePlaySceneMakeUp::leave(const Node* next) {
  disableSceneTouch();
  Director::instance().eventDispatcher().removeAllEventListeners(next);
  stopTreeActions(*this);
  stopAllEffect();
}

}  // namespace game
