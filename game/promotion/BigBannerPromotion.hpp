#pragma once

#include "engine/event/events.hpp"
#include "engine/nodes/menu.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/scene/scene.hpp"
#include "engine/timeline/timeline.hpp"
#include "game/foundation/Animations.hpp"
#include "game/foundation/Music.hpp"

namespace game {

// The full-screen promotion banner that the selection scene and the
// activities put up on entry, over their loading screen: the promoted app's
// landscape picture in "white" and a close button "cross". It answers touches
// once "BigBannerload" says the loading phase is over; the picture opens the
// app's store link, the cross closes the banner ("BigBannerCross"), which the
// scene polls before it takes touches. Touches are never claimed. Closing
// empties the banner and takes it off its layer half a second later.
class BigBannerPromotion : public Animations, public Music {
 public:
  // menu (may be null) is disabled and hidden; layer is the scene. Neither is
  // owned. Null when the banner cannot be built.
  static engine::Ptr<BigBannerPromotion> createBigBannerPromotion(engine::Menu* menu, engine::Layer* layer);
  std::string_view className() const override { return "BigBannerPromotion"; }

  bool init(engine::Menu* menu, engine::Layer* layer);
  // Polls "BigBannerload" every 2 s until it is true; then the banner is ready.
  void returnfromAdCheck();

 private:
  bool onTouchBegan(const engine::Touch& touch);

  engine::Weak<engine::Layer> hostLayer;
  engine::Weak<engine::Node> bannerNode;
  engine::Weak<engine::Timeline> bannerTimeline;
  engine::Weak<engine::Node> crossButton;
  engine::Weak<engine::Sprite> bannerImage;
  bool bannerDownloaded = false;
  bool bannerReady = false;
};

}  // namespace game
