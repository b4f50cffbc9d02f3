#pragma once

#include <string>

#include "asset_fixture.hpp"
#include "engine/timeline/scene_loader.hpp"

// An asset test whose scene files are parsed afresh: the loader's cache is
// emptied around each test.
class SceneFileTest : public AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    engine::SceneLoader::clearCache();
  }
  void TearDown() override {
    engine::SceneLoader::clearCache();
    AssetTest::TearDown();
  }
};

// A scene document with the given root node and, when given, timeline.
inline std::string sceneDocument(const std::string& root, const std::string& timeline = {}) {
  std::string text = R"({"format": "glimmora-scene", "version": 1)";
  if (!root.empty()) text += R"(, "root": )" + root;
  if (!timeline.empty()) text += R"(, "timeline": )" + timeline;
  return text + "}";
}
