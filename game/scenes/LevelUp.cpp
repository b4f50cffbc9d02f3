/*
 * Celebrates a finished activity and offers home, replay and next. createLevelUp() builds the
 * popup with its particles stopped and its buttons dead; showLevel() then plays the timed show and
 * makes the buttons live at its end. The number given at creation is kept, since replay starts it
 * again and next looks up its successor.
 */
#include "game/scenes/LevelUp.hpp"

#include "engine/action/actions.hpp"
#include "engine/base/trace.hpp"
#include "engine/event/event_dispatcher.hpp"
#include "engine/scene/director.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/foundation/Hits.hpp"
#include "game/promotion/PopupParts.hpp"
#include "game/scenes/Activities.hpp"
#include "game/scenes/MainMenu.hpp"
#include "game/scenes/look/GirlLook.hpp"
#include "game/foundation/SceneParts.hpp"

namespace game {

using namespace engine;

namespace {

constexpr const char* kPopupFile = "levelUpMenu.csb";

void restart(const Weak<ParticleSystem>& system) {
  if (ParticleSystem* s = system.get()) s->resetSystem();
}

}  // namespace

// As the other popups are made (createPopup): the trace line first, before
// whatever building the popup does.
Ptr<LevelUp> LevelUp::createLevelUp(Menu* menu, Layer* layer, int number) {
  auto popup = make<LevelUp>();
  trace::popup(popup->className());
  if (!popup->init(menu, layer, number)) return nullptr;
  return popup;
}

bool LevelUp::init(Menu* menu, Layer*, int number) {
  levelNumber = number;
  listenToTouches(this, [this](const Touch& touch) { return touchBegan(touch); });

  touchReady = false;
  const ScenePart popup = addSceneFile(this, kPopupFile, "popupRoot", 10);
  Node* root = popup.node.get();
  if (!root) return false;
  // The menu is put away only after the scene file has loaded, so a popup that fails leaves it
  // usable.
  if (menu) {
    menu->setEnabled(false);
    menu->setVisible(false);
  }
  root->setLocalZOrder(15);
  popupTimeline = popup.timeline;

  homeButton = findNode(root, "home");
  replayButton = findNode(root, "replay");
  nextButton = findNode(root, "next");
  hearts[0] = nodeAs<ParticleSystem>(findNode(root, "heart0"));
  hearts[1] = nodeAs<ParticleSystem>(findNode(root, "heart1"));
  stars = nodeAs<ParticleSystem>(findNode(root, "star"));
  for (int g = 0; g < 2; ++g) {
    // Hides the activity number of the same name inside the loop; that one is already in
    // levelNumber. For g = 0 the node is "girl1" and the file "DressUpG1_1.csb".
    const std::string number = std::to_string(g + 1);
    Node* girl = findNode(root, "girl" + number);
    look::wearMakeUp(g, girl);
    look::wearOutfit(g, girl);
    girlTimelines[g] = attachTimeline(girl, "DressUpG1_" + number + ".csb");
  }
  // Stopped here so that showLevel() can start each one at its own moment. Systems that were not
  // found are skipped.
  for (const auto* system : {&hearts[0], &hearts[1], &stars}) {
    if (ParticleSystem* s = system->get()) s->stopSystem();
  }
  return true;
}

void LevelUp::showLevel() {
  // The delays add up: the first heart bursts at 0.33 s, the second at 0.48 s, and the stars, the
  // text and the girls start at 1.48 s. Touches count from that last step on.
  runAction(sequence({call([this] {
                        playEffect("sounds/when-sparkles-drop.mp3");
                        play(popupTimeline, "ToyRewardGiven", false);
                      }),
                      delay(0.33), call([this] { restart(hearts[0]); }), delay(0.15),
                      call([this] { restart(hearts[1]); }), delay(1.0), call([this] {
                        restart(stars);
                        playEffect("sounds/congratulation.mp3");
                        play(popupTimeline, "TextAni", true);
                        for (const auto& girl : girlTimelines) play(girl, "anim", false);
                        touchReady = true;
                      })}));
}

// The result is dropped: when the activity cannot be built, the popup stays up and its buttons
// still answer.
void LevelUp::runSceneNumber(int number) { runActivity(number); }

bool LevelUp::touchBegan(const Touch& touch) {
  if (!touchReady) return false;
  // Sounds for any touch once the show is over, also beside the buttons.
  playEffect("sounds/selection.mp3");
  if (isInside(homeButton.get(), touch)) {
    // Clears every listener, so it has to run before createScene(), or the main menu would lose
    // those it registers while being built.
    Director::instance().eventDispatcher().removeAllEventListeners();
    runScene(MainMenu::createScene());
  } else if (isInside(replayButton.get(), touch)) {
    runSceneNumber(levelNumber);
  } else if (nextButton && nextButton->isVisible() && isInside(nextButton.get(), touch)) {
    runSceneNumber(nextActivity(levelNumber));
  }
  return false;
}

}  // namespace game
