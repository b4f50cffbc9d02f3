// The game and its data directory: one game per directory, and a store that
// cannot be written, or is locked by another process, costs the player nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/files/data_dir_lock.hpp"
#include "script_lines.hpp"
#include "support/scenario.hpp"

namespace {

using namespace scenes;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::vector<std::string> dataDirArgs(const fs::path& dir) { return {"--data-dir", dir.string()}; }
// The same in the phone's flow, which downloads the demo promotion and shows its big banner.
std::vector<std::string> phoneFlowArgs(const fs::path& dir) { return {"--data-dir", dir.string(), "--phone-flow"}; }

TEST(DataDirectory, ASecondCopyOfTheGameOnTheSameDirectorySaysSoAndLeaves) {
  // The first copy plays headless for longer than the test lasts: it is killed.
  const scenario::TempDir dir;
  const std::string data = (dir.path() / "data").string();
  std::vector<std::string> args = {scenario::binary(), "--headless", "--seconds", "1000000", "--data-dir", data};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t first = 0;
  ASSERT_EQ(posix_spawn(&first, argv[0], &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);

  // The first copy has the directory once a lock of our own is refused.
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  engine::DataDirLock probe;
  while (probe.acquire(data) != engine::DataDirLock::Outcome::HeldElsewhere && Clock::now() < deadline) {
    probe.release();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  probe.release();

  const scenario::Result second = scenario::play({.seconds = 1, .args = dataDirArgs(data)});
  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
  EXPECT_EQ(second.status, 2) << second.err;
  EXPECT_NE(second.err.find("the game is already running with the data directory " + data), std::string::npos)
      << second.err;
  EXPECT_TRUE(second.trace.events().empty()) << second.trace.dump();

  // A kill lets the directory go with the process.
  const scenario::Result after = scenario::play({.seconds = 1, .args = dataDirArgs(data)});
  EXPECT_EQ(after.status, 0) << after.err;
}

TEST(DataDirectory, DownloadsCutShortByAKillAreClearedAtTheNextStart) {
  const scenario::TempDir dir;
  const fs::path data = dir.path() / "data";
  fs::create_directories(data);
  std::ofstream(data / "moregameName4.png.partx7Yq2Z") << "half a picture";
  std::ofstream(data / "moregameName4.png") << "the picture before";
  ASSERT_EQ(scenario::play({.seconds = 0.5, .args = phoneFlowArgs(data)}).status, 0);
  EXPECT_FALSE(fs::exists(data / "moregameName4.png.partx7Yq2Z"));
  EXPECT_TRUE(fs::exists(data / "moregameName4.png"));
}

// The menu's script up to the selection scene, whose touches answer once the
// big banner's cross has been written: home at the end leads back to the menu.
constexpr double kPlay = 5.0, kSelection = kPlay + 1.5, kBannerReady = kSelection + 8.0;
scenario::Run toTheSelectionAndBack(const fs::path& data) {
  return {.script = {tap(4.5, "cookiesOkButton"), tap(kPlay, "play"), tap(kBannerReady + 1.0, "bannerNode/cross"),
                     tap(kBannerReady + 3.2, "homeButton")},
          .seconds = kBannerReady + 3.6,
          .args = phoneFlowArgs(data),
          .timeoutSeconds = 40};
}

void expectBackInTheMenu(const scenario::Result& run) {
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<double> menus = timesOf(run.trace, "scene", "name", "MainMenu");
  ASSERT_EQ(menus.size(), 2u) << run.trace.dump();
  EXPECT_NEAR(menus[1], kBannerReady + 3.2, 0.05);
}

TEST(DataDirectory, AHealthyStoreThatCannotBeWrittenIsKeptAndTheGamePlaysOn) {
  const scenario::TempDir dir;
  const fs::path data = dir.path() / "data";
  ASSERT_EQ(scenario::play({.seconds = 1, .args = dataDirArgs(data)}).status, 0);
  std::ifstream in(data / "settings.sqlite", std::ios::binary);
  const std::string stored(std::istreambuf_iterator<char>(in), {});
  // SQLite cannot make its log's shared index, as in a full or read-only directory.
  fs::create_directory(data / "settings.sqlite-shm");

  const scenario::Result run = scenario::play(toTheSelectionAndBack(data));
  expectBackInTheMenu(run);
  // Told once, on the log, before the trace starts.
  const std::size_t told = run.err.find("cannot save the settings");
  ASSERT_NE(told, std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("cannot save the settings", told + 1), std::string::npos) << run.err;
  for (const auto& entry : fs::directory_iterator(data)) {
    EXPECT_EQ(entry.path().filename().string().find("broken"), std::string::npos) << entry.path();
  }
  std::ifstream after(data / "settings.sqlite", std::ios::binary);
  EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(after), {}) == stored) << "the store is as it was";
}

// Another process holding the store's write lock (a tool, a stuck copy) slows
// no frame, and the flags the scenes poll are read back from memory.
TEST(DataDirectory, AStoreLockedByAnotherProcessSlowsNothingAndStopsNothing) {
  const scenario::TempDir dir;
  const fs::path data = dir.path() / "data";
  ASSERT_EQ(scenario::play({.seconds = 1, .args = dataDirArgs(data)}).status, 0);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((data / "settings.sqlite").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO settings VALUES('held', 1, 1);", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);

  const auto begin = Clock::now();
  const scenario::Result run = scenario::play(toTheSelectionAndBack(data));
  const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  expectBackInTheMenu(run);
  EXPECT_LT(seconds, 10.0) << "18 game seconds, run headless, as fast as the machine allows";
}

}  // namespace
