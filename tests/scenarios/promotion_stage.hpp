#pragma once

#include <string_view>

#include "engine/event/events.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/scene/scene.hpp"
#include "game/foundation/SettingsKeys.hpp"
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
  // The stage in a scene of its own, to be entered after the game's start-up.
  static engine::Ptr<engine::Scene> createScene(Kind kind);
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

}  // namespace stage
