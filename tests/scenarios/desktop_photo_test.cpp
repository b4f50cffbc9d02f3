// The binary on the desktop keeps each photo the camera takes in the pictures
// folder that the desktop names, as a new file, and says where it went.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/image.hpp"
#include "script_lines.hpp"
#include "support/scenario.hpp"

namespace {

using namespace scenes;

TEST(DesktopPhoto, EachPhotoIsANewFileInThePicturesFolderAndTheLogSaysWhere) {
  // The menu, the selection with its big banner closed, the make-up with its own, two photos.
  const scenario::Result run = scenario::play(
      {.script = {tap(4.5, "cookiesOkButton"), tap(5.0, "play"), tap(17.0, "bannerNode/cross"), tap(18.5, "select3"),
                  R"({"after":{"ev":"scene","name":"GamePlaySceneMakeUp"},"wait":8.5,"tap":"bannerNode/cross"})",
                  R"({"wait":2,"tap":"cameraButton"})", R"({"wait":2,"tap":"cameraButton"})",
                  R"({"wait":1.5,"quit":true})"},
       .seconds = 0});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::filesystem::path gallery = run.picturesDir() / "Glimmora";
  for (const char* name : {"glimmora-photo-1.png", "glimmora-photo-2.png"}) {
    SCOPED_TRACE(name);
    const std::filesystem::path photo = gallery / name;
    const auto image = engine::loadImage(photo.string());
    ASSERT_TRUE(image) << run.trace.dump();
    EXPECT_EQ(image->width, 960);
    EXPECT_NE(run.trace.find("log", "text", "photo saved to " + photo.string()), nullptr);
    EXPECT_TRUE(run.err.find("photo saved to " + photo.string()) != std::string::npos) << run.err;
  }
}

}  // namespace
