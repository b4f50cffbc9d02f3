#pragma once

#include <string>

namespace engine {

// What the host was asked for at launch that the game reads later. Set by the
// host before the application finishes launching; empty fields mean the
// game's own defaults.
struct LaunchOptions {
  // Base address of the promotion feeds.
  std::string promoUrl;
  // Address of the privacy page.
  std::string privacyUrl;
};

const LaunchOptions& launchOptions();
void setLaunchOptions(LaunchOptions options);

}  // namespace engine
