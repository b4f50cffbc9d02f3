#pragma once

#include <string_view>

#include "engine/event/events.hpp"
#include "engine/nodes/sprite.hpp"
#include "game/app/GameApp.hpp"
#include "game/app/SettingsKeys.hpp"
#include "game/foundation/loadAd.hpp"

// A test-only scene that puts up the promotion popups the way the game's
// scenes do, until the main menu and the selection scene are there to do it.
namespace stage {

enum class Kind {
  // Like the main menu: the overlay with its exit panel on entry; a privacy
  // button ("privacyButton") and a more-fun button ("moreGamesButton").
  Menu,
  // Like the selection scene and the activities: the loading screen, the big
  // banner and the exit dialog on entry; a more-games button ("moreGamesButton").
  Activity,
};

// Seconds after the stage comes up that it puts up its popups.
inline constexpr double kEntrySeconds = 1.0;

class PromotionStage : public game::loadAd {
 public:
  std::string_view className() const override { return "PromotionStage"; }
  bool init(Kind kind);
  void onEnter() override;

 private:
  void enter();
  bool onTouchBegan(const engine::Touch& touch);
  // The scenes' popup poll: touches stay ignored until the popup writes key true.
  void waitFor(const game::BoolKey& key);

  Kind kind_ = Kind::Menu;
  bool popupOpen_ = false;
  engine::Weak<engine::Sprite> moreGamesButton_;
  engine::Weak<engine::Sprite> privacyButton_;
};

// The game's own start-up (settings, feed requests, the policy scene), then
// the stage in place of the policy scene.
class StageApp : public game::GameApp {
 public:
  explicit StageApp(Kind kind) : kind_(kind) {}
  bool applicationDidFinishLaunching() override;

 private:
  Kind kind_;
};

}  // namespace stage
