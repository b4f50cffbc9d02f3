/*
 * Logs the call and returns a function-local static, so repeated calls give the same object.
 */
#include "game/app/NativeInit.hpp"

#include "engine/base/log.hpp"
#include "game/app/GameApp.hpp"

namespace game {

engine::Application* nativeInit() {
  engine::logDebug("main", "nativeInit: creating the application");
  static GameApp app;
  return &app;
}

}  // namespace game
