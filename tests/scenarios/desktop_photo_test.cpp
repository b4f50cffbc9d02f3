// The binary keeps each photo the camera takes as a new file: headless, under
// its data directory (DATA/pictures), so that a script never writes into the
// player's own pictures, or wherever --pictures-dir says; --verbose says where.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/image.hpp"
#include "script_lines.hpp"
#include "support/scenario.hpp"

namespace {

namespace fs = std::filesystem;
using namespace scenes;

// Into the make-up once the cards answer, and two photos once its buttons are in.
scenario::Result twoPhotos(std::vector<std::string> args, std::vector<std::string> env = {}) {
  args.push_back("--verbose");
  return scenario::play(
      {.script = {tap(4.5, "cookiesOkButton"), tap(5.0, "play"),
                  R"({"after":{"ev":"sound","file":"sounds/game-mode-choose.mp3"},"wait":0.3,"tap":"select3"})",
                  R"({"after":{"ev":"anim","name":"buttonIn"},"wait":1.0,"tap":"cameraButton"})",
                  R"({"wait":2,"tap":"cameraButton"})", R"({"wait":1.5,"quit":true})"},
       .seconds = 0,
       .args = std::move(args),
       .env = std::move(env)});
}

void expectTwoPhotosIn(const scenario::Result& run, const fs::path& folder) {
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* name : {"glimmora-photo-1.png", "glimmora-photo-2.png"}) {
    SCOPED_TRACE(name);
    const fs::path photo = folder / name;
    const auto image = engine::loadImage(photo.string());
    ASSERT_TRUE(image) << run.trace.dump();
    EXPECT_EQ(image->width, 960);
    EXPECT_NE(run.trace.find("log", "text", "photo saved to " + photo.string()), nullptr);
    EXPECT_NE(run.err.find("photo saved to " + photo.string()), std::string::npos) << run.err;
  }
}

bool emptyFolder(const fs::path& folder) { return !fs::exists(folder) || fs::is_empty(folder); }

TEST(DesktopPhoto, HeadlessPhotosStayInTheDataDirectoryAndNothingIsWrittenUnderHome) {
  const scenario::TempDir home;
  const scenario::Result run = twoPhotos({}, {"HOME=" + home.path().string()});
  expectTwoPhotosIn(run, run.dataDir() / "pictures");
  EXPECT_TRUE(emptyFolder(run.picturesDir())) << "the desktop's pictures folder";
  EXPECT_TRUE(emptyFolder(home.path())) << "HOME";
}

TEST(DesktopPhoto, PicturesDirSaysWhere) {
  const scenario::TempDir pictures;
  const scenario::Result run = twoPhotos({"--pictures-dir", pictures.path().string()});
  expectTwoPhotosIn(run, pictures.path());
  EXPECT_FALSE(fs::exists(run.dataDir() / "pictures"));
}

}  // namespace
