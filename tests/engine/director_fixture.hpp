#pragma once

#include <gtest/gtest.h>

#include "engine/scene/director.hpp"
#include "engine/scene/scene.hpp"

// A fresh director around each test, with a running scene to hang nodes on.
class DirectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::instance().reset();
    scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
  }
  void TearDown() override { engine::Director::instance().reset(); }

  static engine::Director& director() { return engine::Director::instance(); }
  static int frame() { return static_cast<int>(engine::Director::instance().frames()); }
  static void runFrames(int count) {
    for (int i = 0; i < count; ++i) engine::Director::instance().mainLoop();
  }
  // A plain node added to the running scene.
  engine::Ptr<engine::Node> addNode() {
    auto node = engine::Node::create();
    scene->addChild(node);
    return node;
  }

  engine::Ptr<engine::Scene> scene;
};
