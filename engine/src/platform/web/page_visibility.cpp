/*
 * Passes the browser's visibility changes to one stored function, with true when the page is
 * shown. A later watcher replaces the earlier one, and an empty function unregisters the handler.
 */
#include <emscripten/html5.h>

#include "platform/page_visibility.hpp"

namespace engine::platform {
namespace {

std::function<void(bool)>& watcher() {
  static std::function<void(bool)> shown;
  return shown;
}

EM_BOOL changed(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  if (watcher()) watcher()(!event->hidden);
  return EM_FALSE;
}

}  // namespace

void watchPageVisibility(std::function<void(bool)> shown) {
  watcher() = std::move(shown);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, watcher() ? &changed : nullptr);
}

}  // namespace engine::platform
