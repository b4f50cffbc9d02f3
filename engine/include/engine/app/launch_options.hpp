#pragma once

#include <string>

namespace engine {

// What the host was asked for at launch that the game reads later. Set by the
// host before the application finishes launching; empty fields mean the
// game's own defaults.
struct LaunchOptions {
  // Base address of the promotion feeds.
  std::string promoUrl{};
  // Address of the privacy page.
  std::string privacyUrl{};
  // Play every screen that a phone with advertisements shows, as a phone does.
  bool phoneFlow = false;
  // The host shows advertisements (or stand-ins for them).
  bool advertisements = false;
  // Links out of the game open without asking a grown-up first.
  bool noParentGate = false;
};

const LaunchOptions& launchOptions();
void setLaunchOptions(LaunchOptions options);

}  // namespace engine
