#include "game/scenes/stage/ActivityExit.hpp"

#include "engine/event/event_dispatcher.hpp"
#include "engine/scene/director.hpp"

namespace game {

void stopTreeActions(engine::Node &node) {
  node.stopAllActions();
  for (const engine::Ptr<engine::Node> &child : node.children()) stopTreeActions(*child);
}

void leaveActivity(engine::Node &layer, Music &music, StageDesk &desk) {
  desk.close();
  engine::Director::instance().eventDispatcher().removeAllEventListeners();
  stopTreeActions(layer);
  music.stopAllEffect();
  music.playEffect("sounds/selection.mp3");
}

}  // namespace game
