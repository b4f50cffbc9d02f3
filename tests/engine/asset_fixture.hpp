#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "director_fixture.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/render/image.hpp"
#include "engine/render/texture.hpp"

// A director test with an asset folder of its own, emptied afterwards.
class AssetTest : public DirectorTest {
 protected:
  void SetUp() override {
    DirectorTest::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name) {
      if (c == '/') c = '-';
    }
    // Unique, as other checkouts may run the same test at the same time.
    std::string pattern = (std::filesystem::temp_directory_path() / ("glimmora-" + name + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) std::abort();
    root = pattern;
    engine::FileUtils::instance().setAssetRoot(root.string());
    engine::TextureCache::instance().removeAllTextures();
  }
  void TearDown() override {
    DirectorTest::TearDown();
    engine::TextureCache::instance().removeAllTextures();
    engine::FileUtils::instance().reset();
    std::filesystem::remove_all(root);
  }

  // A picture of one colour, written as a real PNG under the asset folder.
  void writePng(const std::string& name, int width, int height, engine::Color colour = {}) {
    engine::Image image{width, height, {}};
    image.rgba.reserve(std::size_t(width) * height * 4);
    for (int i = 0; i < width * height; ++i) {
      for (std::uint8_t channel : {colour.r, colour.g, colour.b, colour.a}) image.rgba.push_back(channel);
    }
    std::filesystem::create_directories((root / name).parent_path());
    ASSERT_TRUE(engine::savePng(image, (root / name).string()));
  }
  void writeText(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((root / name).parent_path());
    std::ofstream(root / name) << text;
  }

  std::filesystem::path root;
};
