#pragma once

#include "engine/app/application.hpp"

namespace game {

// The application object: configures the view and runs the first scene.
class GameApp : public engine::Application {
 public:
  engine::ContextAttributes contextAttributes() const override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};

}  // namespace game
