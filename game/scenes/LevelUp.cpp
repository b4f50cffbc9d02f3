#include "game/scenes/LevelUp.hpp"

#include "engine/action/actions.hpp"
#include "engine/base/trace.hpp"
#include "engine/event/event_dispatcher.hpp"
#include "engine/scene/director.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/foundation/LayerFactory.hpp"
#include "game/scenes/Activities.hpp"
#include "game/scenes/MainMenu.hpp"
#include "game/scenes/SceneParts.hpp"
#include "game/scenes/SceneInput.hpp"

namespace game {

using namespace engine;

namespace {

constexpr const char* kPopupFile = "levelUpMenu.csb";

void restart(const Weak<ParticleSystem>& system) {
  if (ParticleSystem* s = system.get()) s->resetSystem();
}

}  // namespace

Ptr<LevelUp> LevelUp::createLevelUp(Menu* menu, Layer* layer, int number) {
  return createLayer<LevelUp>(menu, layer, number);
}

bool LevelUp::init(Menu* menu, Layer*, int number) {
  trace::popup(className());
  levelNumber = number;
  listenToTouches(*this, {.began = [this](const Touch& touch) { return touchBegan(touch); }});

  touchReady = false;
  Ptr<Node> root = SceneLoader::loadNode(kPopupFile);
  if (!root) return false;
  if (menu) {
    menu->setEnabled(false);
    menu->setVisible(false);
  }
  root->setName("popupRoot");
  root->setPosition(480, 320);
  root->setAnchorPoint({0.5, 0.5});
  root->setScale(1);
  root->setGlobalZOrder(10);
  addChild(root, 15);
  popupRoot = root.get();
  popupTimeline = attachTimeline(root.get(), kPopupFile);

  homeButton = findNode(root.get(), "home");
  replayButton = findNode(root.get(), "replay");
  nextButton = findNode(root.get(), "next");
  hearts[0] = nodeAs<ParticleSystem>(findNode(root.get(), "heart0"));
  hearts[1] = nodeAs<ParticleSystem>(findNode(root.get(), "heart1"));
  stars = nodeAs<ParticleSystem>(findNode(root.get(), "star"));
  for (const auto* system : {&hearts[0], &hearts[1], &stars}) {
    if (ParticleSystem* s = system->get()) s->stopSystem();
  }
  return true;
}

void LevelUp::showLevel() {
  runAction(sequence({call([this] {
                        playEffect("sounds/when-sparkles-drop.mp3");
                        play(popupTimeline, "ToyRewardGiven", false);
                      }),
                      delay(0.33), call([this] { restart(hearts[0]); }),
                      delay(0.15), call([this] { restart(hearts[1]); }),
                      delay(1.0), call([this] {
                        restart(stars);
                        playEffect("sounds/congratulation.mp3");
                        play(popupTimeline, "TextAni", true);
                        touchReady = true;
                      })}));
}

void LevelUp::runSceneNumber(int number) { runActivity(number); }

bool LevelUp::touchBegan(const Touch& touch) {
  if (!touchReady) return false;
  const Vec2 point = convertToNodeSpace(touch.location);
  playEffect("sounds/selection.mp3");
  if (hits(homeButton, point)) {
    Director::instance().eventDispatcher().removeAllEventListeners();
    runScene(MainMenu::createScene());
  } else if (hits(replayButton, point)) {
    leaveFor(levelNumber);
  } else if (nextButton && nextButton->isVisible() && hits(nextButton, point)) {
    leaveFor(levelNumber + 1);
  }
  return false;
}

void LevelUp::leaveFor(int number) {
  if (!findActivity(number)) return;
  Director::instance().eventDispatcher().removeAllEventListeners();
  runSceneNumber(number);
}

}  // namespace game
