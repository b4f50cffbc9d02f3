#pragma once

#include "engine/event/events.hpp"
#include "engine/nodes/menu.hpp"
#include "engine/scene/scene.hpp"
#include "engine/timeline/timeline.hpp"
#include "game/foundation/loadAd.hpp"
#include "game/promotion/ExitPanel.hpp"

namespace game {

// The overlay that the main menu puts over itself on every entry: the
// "mainAd.csb" picture (its advertisement and new-app pictures hidden while
// they are not downloaded), where the promotion shows, and the main menu's
// exit confirmation, opened and closed by the back key. Touches are never claimed, so they also reach the
// main menu, which decides by the scene-touch gate.
class mainAd : public loadAd {
 public:
  // menu (may be null) is disabled while the exit panel is open; layer is the
  // main menu. Neither is owned. Null when the overlay cannot be built.
  static engine::Ptr<mainAd> createmainAd(engine::Menu* menu, engine::Layer* layer);
  static engine::Ptr<mainAd> create(engine::Menu* menu, engine::Layer* layer);
  std::string_view className() const override { return "mainAd"; }

  virtual bool init(engine::Menu* menu, engine::Layer* layer);
  // Builds the exit panel and starts listening for the back key.
  void loadDefault2();

  void onExit() override;

 private:
  bool onTouchBegan(const engine::Touch& touch);
  void onBackKey();
  void closeExitPanel();

  engine::Weak<engine::Menu> sceneMenu;
  engine::Weak<engine::Node> overlayNode;
  engine::Weak<engine::Timeline> overlayTimeline;
  engine::Weak<engine::Node> adNode;
  engine::Weak<engine::Node> newImageNode;
  engine::Weak<engine::Node> overlayPrivacyButton;
  engine::Weak<engine::Node> modalLink;
  ExitPanel panel;
  bool touchBlocked = false;
};

}  // namespace game
