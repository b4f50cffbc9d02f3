#pragma once

#include "engine/event/events.hpp"
#include "engine/nodes/menu.hpp"
#include "engine/scene/scene.hpp"
#include "game/foundation/loadAd.hpp"
#include "game/promotion/ExitPanel.hpp"

namespace game {

// The exit confirmation of the selection scene and the activities. On
// creation it asks the host side to show the banner (and to hide it again
// while the main menu has been reached or a loading screen is up). The back
// key opens and closes the yes/no panel; "yes" ends the game. Touches are
// never claimed, so they also reach the scene.
class exitMenu : public loadAd {
 public:
  // menu (may be null) is disabled while the panel is open; layer is the
  // scene, whose vertical scale is reset when the panel opens. Neither is
  // owned. Null when the dialog cannot be built.
  static engine::Ptr<exitMenu> createExitMenu(engine::Menu* menu, engine::Layer* layer);
  static engine::Ptr<exitMenu> create(engine::Menu* menu, engine::Layer* layer);
  std::string_view className() const override { return "exitMenu"; }

  virtual bool init(engine::Menu* menu, engine::Layer* layer);
  // Builds the panel and starts listening for the back key.
  void loadDefault();

  void onExit() override;
  // The yes/no panel is up; the scene's own call-backs leave the touch gate shut.
  bool isPanelOpen() const { return panel.exitPanelOpen; }

 private:
  bool onTouchBegan(const engine::Touch& touch);
  void onBackKey();
  // Closes the panel; scene touches come back 0.5 s later.
  void closePanel();

  engine::Weak<engine::Menu> sceneMenu;
  engine::Weak<engine::Layer> sceneLayer;
  ExitPanel panel;
  bool touchBlocked = false;
};

}  // namespace game
