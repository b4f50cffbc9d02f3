#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ad_placeholders.hpp"
#include "engine/base/ref.hpp"
#include "engine/event/events.hpp"

namespace engine {
class Renderer;
}

namespace host {

// The desktop stand-in for the mobile host side of the bridge: it receives what
// the game sends and answers as a phone would, the pictures folder in place of
// the gallery. There is no ad network on the desktop, so by default it answers
// as a phone that gets no advertisement to show; with placeholders it draws
// grey stand-ins where the advertisements would be, for developers. What it
// sends back is the same either way.
//
//   "loadAdMobBanner", "showAd"  placeholder banner up;  "hideAd"  banner down
//   "requestAdMobInterstitial"   answers "returnFromAD" with the banner height in pixels
//   "loadAdMobInterstitial"      answers "onCloseReturn" at once, or with placeholders
//                                puts the interstitial up and answers once it is closed
//   "savePhoto"                  copies GalleryImageName.png from the writable path
//                                into the pictures folder under a new name, tells
//                                photoSaved's listener where it went; answers
//                                "photoSaved" with {"saved": true} or {"saved": false}
//   anything else                logged at debug level and ignored
//
// Answers never reach the game inside its send: they wait in a queue that the
// frame loop empties, through game::receiveMessage, at the start of the next
// director step (its scheduler).
class HostPeer {
 public:
  // The placeholder interstitial, headless, closes itself after this many
  // seconds of game time; in a window, a click on its close button closes it
  // and, while it is up, no click reaches the game.
  static constexpr double kHeadlessInterstitialSeconds = 3;
  enum class Mode { Window, Headless };

  // Becomes the game's receiver and joins the director's scheduler, both until
  // destroyed; a reset of the director ends its part in the frame loop.
  // Photos go into pictures, or when it is empty into picturesFolder() as the
  // desktop names it at the time of the photo; photoSaved, when given, hears
  // the path of each one saved.
  using PhotoSaved = std::function<void(const std::filesystem::path& saved)>;
  HostPeer(Mode mode, bool adPlaceholders, std::filesystem::path pictures = {}, PhotoSaved photoSaved = {});
  ~HostPeer();
  HostPeer(const HostPeer&) = delete;
  HostPeer& operator=(const HostPeer&) = delete;

  // An envelope sent by the game, as its JSON text.
  void receive(const std::string& text);
  // What the placeholders show; the host draws it over every frame.
  void drawOverlay(engine::Renderer& renderer) const { placeholders_.draw(renderer); }
  const AdPlaceholders& placeholders() const { return placeholders_; }

 private:
  void frame(double dt);
  void showInterstitial();
  void closeInterstitial();
  void answer(const std::string& name, const std::string& paramsJson = {});
  void savePhoto();

  Mode mode_;
  bool adPlaceholders_;
  std::filesystem::path pictures_;
  PhotoSaved photoSaved_;
  AdPlaceholders placeholders_;
  double interstitialSeconds_ = 0;
  std::vector<std::string> answers_;
  engine::Ptr<engine::TouchListener> interstitialTouches_;
};

}  // namespace host
