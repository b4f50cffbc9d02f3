#pragma once

#include <array>

#include "engine/event/events.hpp"
#include "engine/nodes/menu.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/scene/scene.hpp"
#include "engine/timeline/timeline.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/foundation/Animations.hpp"
#include "game/foundation/Music.hpp"

namespace game {

// The more-apps gallery: eleven tiles of promoted apps on two pages, flipped
// by "nextbtn" and "backbtn", each showing its downloaded picture and opening
// its store link; "crossbtn" closes it and writes "MoreAppClick", which the
// opening scene polls. Touches are never claimed. Closing empties the
// gallery and takes it off its layer half a second later.
class MoreAppPromotion : public Animations, public Music {
 public:
  // menu (may be null) is disabled and hidden; layer is the opening scene.
  // Neither is owned. Null when the gallery cannot be built.
  static engine::Ptr<MoreAppPromotion> createMoreAppPromotion(engine::Menu* menu, engine::Layer* layer);
  std::string_view className() const override { return "MoreAppPromotion"; }

  bool init(engine::Menu* menu, engine::Layer* layer);

 private:
  bool onTouchBegan(const engine::Touch& touch);

  engine::Weak<engine::Layer> hostLayer;
  engine::Weak<engine::Node> galleryNode;
  engine::Weak<engine::Timeline> galleryTimeline;
  engine::Weak<engine::Node> crossButton;
  engine::Weak<engine::Node> nextButton;
  engine::Weak<engine::Node> backButton;
  std::array<engine::Weak<engine::Sprite>, keys::kMoreAppSlots> appTiles;
  bool appsDownloaded = false;
};

}  // namespace game
