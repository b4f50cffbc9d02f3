/*
 * Keeps one process-wide set of launch options, built on first use and replaced whole by the
 * setter.
 */
#include "engine/app/launch_options.hpp"

namespace engine {
namespace {
LaunchOptions& current() {
  static LaunchOptions options;
  return options;
}
}  // namespace

const LaunchOptions& launchOptions() { return current(); }
void setLaunchOptions(LaunchOptions options) { current() = std::move(options); }

}  // namespace engine
