#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files/file_utils.hpp"
#include "engine/render/image.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/director.hpp"
#include "engine/timeline/scene_loader.hpp"

// Scene files written into a fresh asset root of their own for each test.
class SceneFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::instance().reset();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    for (char& c : name) {
      if (c == '/') c = '-';
    }
    dir_ = std::filesystem::temp_directory_path() / ("glimmora-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engine::FileUtils::instance().reset();
    engine::FileUtils::instance().setAssetRoot(dir_.string());
    engine::SceneLoader::clearCache();
    engine::TextureCache::instance().removeAllTextures();
  }

  void TearDown() override {
    engine::SceneLoader::clearCache();
    engine::TextureCache::instance().removeAllTextures();
    engine::FileUtils::instance().reset();
    std::filesystem::remove_all(dir_);
    engine::Director::instance().reset();
  }

  void write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((dir_ / name).parent_path());
    std::ofstream(dir_ / name) << text;
  }

  // A PNG of the given size, so sprites have a real picture to measure.
  void writePicture(const std::string& name, int width, int height) {
    std::filesystem::create_directories((dir_ / name).parent_path());
    engine::Image image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 200)};
    ASSERT_TRUE(engine::savePng(image, (dir_ / name).string()));
  }

  std::filesystem::path dir_;
};

// A scene document with the given root node and, when given, timeline.
inline std::string sceneDocument(const std::string& root, const std::string& timeline = {}) {
  std::string text = R"({"format": "glimmora-scene", "version": 1)";
  if (!root.empty()) text += R"(, "root": )" + root;
  if (!timeline.empty()) text += R"(, "timeline": )" + timeline;
  return text + "}";
}
