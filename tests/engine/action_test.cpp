#include <gtest/gtest.h>

#include "engine/action/actions.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/scene.hpp"

using namespace engine;

TEST(Smoke, WaitFiresOnFrame15) {
  Director::instance().reset();
  auto scene = Scene::create();
  Director::instance().runWithScene(scene);
  int firedAt = -1;
  scene->runAction(sequence({delay(0.5), call([&] { firedAt = int(Director::instance().frames()); })}));
  for (int i = 0; i < 20; ++i) Director::instance().mainLoop();
  EXPECT_EQ(firedAt, 15);
  Director::instance().reset();
}
