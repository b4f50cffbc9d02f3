#pragma once

#include "engine/nodes/menu.hpp"
#include "engine/nodes/progress_timer.hpp"
#include "engine/nodes/sprite.hpp"
#include "game/foundation/Animations.hpp"
#include "game/foundation/Music.hpp"

namespace game {

// The base layer of every scene: the interstitial advertisement flow that the
// selection scene and the activities start when they are entered. A full-screen
// loading picture with a filling bar covers the scene while the host side is
// asked to prepare and then show an interstitial; when it ends, "BigBannerload"
// lets the big-banner popup appear. The timing comes from "useCase", "load" and
// "show".
class loadAd : public Animations, public Music {
 public:
  std::string_view className() const override { return "loadAd"; }

  // layer shows the screen and receives the ad selectors; menu (may be null) is
  // disabled while the screen is up. Where the host shows no advertisements
  // (showsInterstitials()) there is no screen: "BigBannerload" is true at once.
  void loadInterAd(loadAd* layer, engine::Menu* menu);
  void showImage();

  // Selectors for the host side's answers.
  void returnFromAD(engine::Node* node, engine::Ref* parameters);
  void onCloseReturn(engine::Node* node, engine::Ref* parameters);

 protected:
  engine::Weak<loadAd> hostLayer;
  engine::Weak<engine::Menu> hostMenu;
  engine::Weak<engine::Sprite> loadingBackground;
  engine::Weak<engine::Sprite> loadingStrip;
  engine::Weak<engine::ProgressTimer> loadingBar;
  engine::Vec2 loadingCentre;

 private:
  void setHostMenuEnabled(bool enabled);
  // Registers "onCloseReturn" and asks the host side to show the interstitial.
  void requestShow();
  void endLoadingScreen();
};

}  // namespace game
