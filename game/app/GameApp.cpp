#include "game/app/GameApp.hpp"

#include "engine/scene/director.hpp"
#include "engine/scene/scene.hpp"

namespace game {

engine::ContextAttributes GameApp::contextAttributes() const { return {8, 8, 8, 8, 24, 8}; }

bool GameApp::applicationDidFinishLaunching() {
  auto& director = engine::Director::instance();
  director.setDisplayStats(false);
  director.setAnimationInterval(1.0 / 30.0);
  director.setDesignResolutionSize({960, 640});
  director.runWithScene(engine::Scene::create());
  return true;
}

void GameApp::applicationDidEnterBackground() { engine::Director::instance().stopAnimation(); }
void GameApp::applicationWillEnterForeground() { engine::Director::instance().startAnimation(); }

}  // namespace game
