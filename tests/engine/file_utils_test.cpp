// The file utilities that the game keeps files of its own with: list, copy, remove.
#include "engine/files/file_utils.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "scratch_dir.hpp"

namespace {

using engine::FileUtils;
namespace fs = std::filesystem;

// The files are written out of order and must come back sorted. The folder is left out although
// its name ends like a picture's, and a missing directory gives an empty list.
TEST(FileUtils, ListsTheFilesOfADirectoryByName) {
  const ScratchDir dir;
  for (const char* name : {"b.png", "a.png", "c.txt"}) dir.write(name, "x");
  fs::create_directory(dir.path() / "folder.png");
  EXPECT_EQ(FileUtils::instance().filesIn(dir.path().string()), (std::vector<std::string>{"a.png", "b.png", "c.txt"}));
  EXPECT_TRUE(FileUtils::instance().filesIn(dir.file("missing")).empty());
}

TEST(FileUtils, CopiesIntoANewFolderAndFailsWithoutTouchingTheTarget) {
  const ScratchDir dir;
  dir.write("photo.png", "new picture");
  const std::string target = dir.file("album/one/photo-1.png");
  // Neither album nor album/one exists yet; copyFile has to create both.
  ASSERT_TRUE(FileUtils::instance().copyFile(dir.file("photo.png"), target));
  EXPECT_EQ(dir.read("album/one/photo-1.png"), "new picture");

  // Gives the target known content, so that the failed copy below can be seen to have left it
  // alone.
  dir.write("album/one/photo-1.png", "kept picture");
  std::string error;
  EXPECT_FALSE(FileUtils::instance().copyFile(dir.file("gone.png"), target, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(dir.read("album/one/photo-1.png"), "kept picture");
  // No partial copy may stay beside the target either.
  EXPECT_EQ(FileUtils::instance().filesIn(dir.file("album/one")), (std::vector<std::string>{"photo-1.png"}));
}

TEST(FileUtils, RemovesAFileAndCountsAMissingOneAsRemoved) {
  const ScratchDir dir;
  dir.write("photo-1.png", "x");
  EXPECT_TRUE(FileUtils::instance().removeFile(dir.file("photo-1.png")));
  EXPECT_FALSE(fs::exists(dir.file("photo-1.png")));
  // The file is already gone. What counts is that it is absent afterwards, so removing it twice
  // succeeds twice.
  EXPECT_TRUE(FileUtils::instance().removeFile(dir.file("photo-1.png")));
}

}  // namespace
