#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.hpp"
#include "game/foundation/loadAd.hpp"

namespace game {

// The photo of a finished look: one file in the writable directory, replaced by
// every capture, which the host side copies into the gallery on "savePhoto".
inline constexpr const char* kPhotoFile = "GalleryImageName.png";

// A node that must not appear in the photo. It is shown again afterwards unless
// showAfter is false.
struct PhotoHidden {
  engine::Node* node = nullptr;
  bool showAfter = true;
};

// The camera button's capture-and-save procedure. scene is the activity layer
// (its sound button is hidden too); hidden lists its own buttons and overlays.
// Scene touch is off from the call until the capture has been written (or has
// failed), on the frame after the next drawn one. Then the nodes and the sound
// button come back, touch is on again (unless the exit panel has come up
// meanwhile), and if the picture was written the album keeps a copy of it
// and "savePhoto" goes to the host side; onScreenShot, if given, runs last with the outcome.
// Nothing runs once scene is gone.
void takePhoto(loadAd& scene, const std::vector<PhotoHidden>& hidden,
               std::function<void(bool succeeded)> onScreenShot = {});

}  // namespace game
