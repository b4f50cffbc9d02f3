/*
 * Turns the launch options into yes-or-no answers, where phoneFlow outranks the rest: it switches
 * both kinds of promotion on and the parent gate off.
 */
#include "game/foundation/HostFlow.hpp"

#include "engine/app/launch_options.hpp"
#include "game/foundation/SettingsKeys.hpp"

namespace game {

bool showsInterstitials() {
  const engine::LaunchOptions& launch = engine::launchOptions();
  return launch.phoneFlow || launch.advertisements;
}

bool showsPromotion() {
  const engine::LaunchOptions& launch = engine::launchOptions();
  return launch.phoneFlow || !launch.promoUrl.empty();
}

bool asksParentGate() {
  const engine::LaunchOptions& launch = engine::launchOptions();
  // The stored setting counts only when neither launch option has already turned the gate off.
  return !launch.phoneFlow && !launch.noParentGate && read(keys::parentGate);
}

}  // namespace game
