#pragma once

#include "engine/base/math.hpp"

namespace engine {
class Renderer;
}

namespace host {

// What the desktop shows where a phone would show advertisements: a banner at
// the bottom of the window and a full-window interstitial with a close button.
// They say plainly that they stand for advertisements. Geometry in design
// points (960 x 640, origin bottom-left).
class AdPlaceholders {
 public:
  // The banner's height at the design size.
  static constexpr double kBannerHeight = 50;

  void showBanner() { banner_ = true; }
  void hideBanner() { banner_ = false; }
  bool bannerShown() const { return banner_; }

  void showInterstitial() { interstitial_ = true; }
  void closeInterstitial() { interstitial_ = false; }
  bool interstitialShown() const { return interstitial_; }

  // The banner's height in pixels of the window the director draws into.
  static int bannerHeightPixels();
  // Whether point falls on the interstitial's close button.
  static bool hitsCloseButton(engine::Vec2 point);

  // Draws what is shown, over whatever is already drawn.
  void draw(engine::Renderer& renderer) const;

 private:
  bool banner_ = false;
  bool interstitial_ = false;
};

}  // namespace host
