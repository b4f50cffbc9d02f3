#pragma once

#include "engine/event/events.hpp"
#include "engine/nodes/menu.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/scene/scene.hpp"
#include "engine/web/web_view.hpp"
#include "game/foundation/Animations.hpp"
#include "game/foundation/Music.hpp"

namespace game {

// The privacy popup of the main menu: a panel with the privacy page in a web
// view and a close button. Closing writes "privacyload" = true, which the
// main menu polls, and asks the host side to show the banner again. Touches
// are never claimed. Closing hides everything; the popup stays on its layer.
class zorvikPolicy : public Animations, public Music {
 public:
  // menu (may be null) is disabled and hidden; layer is the main menu.
  // Neither is owned. Null when the popup cannot be built.
  static engine::Ptr<zorvikPolicy> createzorvikPolicy(engine::Menu* menu, engine::Layer* layer);
  static engine::Ptr<zorvikPolicy> create(engine::Menu* menu, engine::Layer* layer);
  std::string_view className() const override { return "zorvikPolicy"; }

  virtual bool init(engine::Menu* menu, engine::Layer* layer);
  // Builds what the popup shows; the page only while "privacyload" is false.
  // Call once, after adding the popup to its layer.
  void showpolicyBg();

 private:
  bool onTouchBegan(const engine::Touch& touch);

  engine::Weak<engine::Sprite> policyPanel;
  engine::Weak<engine::Sprite> policyBackdrop;
  engine::Weak<engine::WebView> policyWebView;
  engine::Weak<engine::Sprite> policyCloseButton;
};

}  // namespace game
