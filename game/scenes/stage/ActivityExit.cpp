/*
 * Ends an activity in one of two ways, both closing the desk first: leaveActivity halts and
 * silences the scene for a change, while showLevelComplete leaves its actions running under a
 * popup.
 */
#include "game/scenes/stage/ActivityExit.hpp"

#include "engine/event/event_dispatcher.hpp"
#include "engine/scene/director.hpp"
#include "game/scenes/LevelUp.hpp"

namespace game {

void stopTreeActions(engine::Node &node) {
  node.stopAllActions();
  for (const engine::Ptr<engine::Node> &child : node.children()) stopTreeActions(*child);
}

void leaveActivity(engine::Node &layer, Music &music, StageDesk &desk) {
  desk.close();
  engine::Director::instance().eventDispatcher().removeAllEventListeners();
  stopTreeActions(layer);
  // Has to come before the click, which would otherwise be stopped along with the other effects.
  music.stopAllEffect();
  music.playEffect("sounds/selection.mp3");
}

void showLevelComplete(loadAd &layer, StageDesk &desk, int number, std::initializer_list<engine::Node *> buttons) {
  desk.close();
  layer.playEffect("sounds/star-particles-2.mp3");
  layer.playEffect("sounds/congratulation.mp3");
  // Without a popup the buttons still shrink and the sound button still hides.
  if (engine::Ptr<LevelUp> popup = LevelUp::createLevelUp(nullptr, &layer, number)) {
    layer.addChild(popup, 20);
    popup->showLevel();
  }
  for (engine::Node *button : buttons) {
    if (button) button->setScale(0);
  }
  layer.hideSoundBtn();
}

}  // namespace game
