#include "game/scenes/MainMenu.hpp"

#include "game/foundation/LayerFactory.hpp"

namespace game {

engine::Ptr<engine::Scene> MainMenu::createScene() { return createSceneWith<MainMenu>(); }

bool MainMenu::init() { return true; }

}  // namespace game
