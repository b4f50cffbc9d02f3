#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <map>
#include <random>
#include <thread>
#include <variant>

#include "engine/storage/settings.hpp"
#include "scratch_dir.hpp"
#include "trace_capture.hpp"

using engine::Settings;

namespace {

using Value = std::variant<bool, int, std::string>;

void writeValue(const std::string& key, const Value& value) {
  Settings& s = Settings::instance();
  if (auto* b = std::get_if<bool>(&value)) s.setBool(key, *b);
  if (auto* i = std::get_if<int>(&value)) s.setInt(key, *i);
  if (auto* t = std::get_if<std::string>(&value)) s.setString(key, *t);
}

// Reads key with the type of expected, passing a default that differs from it.
Value readValue(const std::string& key, const Value& expected) {
  const Settings& s = Settings::instance();
  if (auto* b = std::get_if<bool>(&expected)) return s.getBool(key, !*b);
  if (auto* i = std::get_if<int>(&expected)) return s.getInt(key, *i == 7 ? 8 : 7);
  return s.getString(key, std::get<std::string>(expected) == "-" ? "+" : "-");
}

class SettingsTest : public testing::Test {
 protected:
  void TearDown() override { Settings::instance().close(); }
  ScratchDir dir;
};

TEST_F(SettingsTest, EveryValueSurvivesReopen) {
  const std::vector<std::pair<std::string, Value>> rows = {
      {"soundState", true},
      {"SoundState", false},  // keys differ by case only
      {"soundstate", true},
      {"useCase", 2},
      {"adData", INT_MIN},
      {"load", INT_MAX},
      {"privacyload", false},
      {"rulesloadMoreAppResponce", std::string("<name>Ünïcode “quoted”</name>") + std::string(100000, 'x')},
      {"emptyValue", std::string()},
      {"", std::string("the empty key")},
      {"nul", std::string("before\0after", 12)},
      {"moregamelinkget10", std::string("market://details?id=com.example.game")},
  };
  ASSERT_TRUE(Settings::instance().open(dir.path().string()));
  for (const auto& [key, value] : rows) writeValue(key, value);
  Settings::instance().close();

  ASSERT_TRUE(Settings::instance().open(dir.path().string()));
  for (const auto& [key, value] : rows) EXPECT_EQ(readValue(key, value), value) << "key \"" << key << "\"";
}

TEST_F(SettingsTest, ReadsGiveTheDefaultForMissingKeysAndOtherTypes) {
  ASSERT_TRUE(Settings::instance().open(dir.path().string()));
  Settings& s = Settings::instance();
  s.setInt("count", 1);
  EXPECT_TRUE(s.getBool("count", true));
  EXPECT_EQ(s.getString("count", "d"), "d");
  EXPECT_EQ(s.getInt("Count", 5), 5);

  s.setBool("count", false);  // the latest write decides the type
  Settings::instance().close();
  ASSERT_TRUE(Settings::instance().open(dir.path().string()));
  EXPECT_FALSE(s.getBool("count", true));
  EXPECT_EQ(s.getInt("count", 9), 9);
}

TEST_F(SettingsTest, EveryWriteIsTraced) {
  TraceCapture trace;
  Settings& s = Settings::instance();
  s.setBool("touchState", true);
  s.setInt("useCase", -3);
  s.setString("gameName0", "Say \"hi\"");
  const auto lines = trace.lines("set");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0].ends_with(R"("ev":"set","key":"touchState","type":"bool","value":true})")) << lines[0];
  EXPECT_TRUE(lines[1].ends_with(R"("ev":"set","key":"useCase","type":"int","value":-3})")) << lines[1];
  EXPECT_TRUE(lines[2].ends_with(R"("ev":"set","key":"gameName0","type":"string","value":"Say \"hi\""})")) << lines[2];
}

TEST_F(SettingsTest, WorksInMemoryUntilOpenedAndAfterClose) {
  Settings& s = Settings::instance();
  s.setInt("early", 4);
  EXPECT_EQ(s.getInt("early", 0), 4);
  ASSERT_TRUE(s.open(dir.path().string()));
  s.setInt("stored", 5);
  s.close();
  EXPECT_EQ(s.getInt("stored", 0), 0);
  EXPECT_EQ(s.getInt("early", 0), 0);
}

// A store that cannot be read is moved aside with one log line, and the fresh
// store that replaces it keeps what is written to it.
struct Damage {
  const char* name;
  void (*apply)(const ScratchDir& dir);
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

void fillStore(const ScratchDir& dir) {
  ASSERT_TRUE(Settings::instance().open(dir.path().string()));
  for (int i = 0; i < 300; ++i) Settings::instance().setString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
  Settings::instance().close();
}

const Damage kDamages[] = {
    {"Garbage", [](const ScratchDir& dir) { dir.write("settings.sqlite", std::string(8192, '?')); }},
    {"DamagedPages",
     [](const ScratchDir& dir) {
       fillStore(dir);
       std::string bytes = dir.read("settings.sqlite");
       ASSERT_GT(bytes.size(), 4 * 4096u);
       std::fill(bytes.begin() + 4096, bytes.begin() + 4 * 4096, '\xA5');
       dir.write("settings.sqlite", bytes);
     }},
    {"Truncated",
     [](const ScratchDir& dir) {
       fillStore(dir);
       std::filesystem::resize_file(dir.file("settings.sqlite"), 3000);
     }},
    {"DirectoryInTheWay", [](const ScratchDir& dir) { std::filesystem::create_directory(dir.file("settings.sqlite")); }},
};

class SettingsRecovery : public SettingsTest, public testing::WithParamInterface<Damage> {};

TEST_P(SettingsRecovery, MovesTheBrokenStoreAsideAndStartsAfresh) {
  GetParam().apply(dir);
  {
    TraceCapture trace;
    ASSERT_TRUE(Settings::instance().open(dir.path().string()));
    const auto logs = trace.lines("log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("settings.sqlite.broken-1"), std::string::npos) << logs[0];
  }
  EXPECT_TRUE(std::filesystem::exists(dir.file("settings.sqlite.broken-1")));
  EXPECT_EQ(Settings::instance().getString("key1", "gone"), "gone");
  Settings::instance().setInt("after", 12);
  Settings::instance().close();
  ASSERT_TRUE(Settings::instance().open(dir.path().string()));
  EXPECT_EQ(Settings::instance().getInt("after", 0), 12);
  EXPECT_FALSE(std::filesystem::exists(dir.file("settings.sqlite.broken-2")));
}

INSTANTIATE_TEST_SUITE_P(Damages, SettingsRecovery, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, StoreLockedByAnotherProcessIsLeftAlone) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(dir.file("settings.sqlite").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; CREATE TABLE held(x); BEGIN EXCLUSIVE;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  TraceCapture trace;
  EXPECT_FALSE(Settings::instance().open(dir.path().string()));
  EXPECT_EQ(trace.lines("log").size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(dir.file("settings.sqlite.broken-1")));
  sqlite3_close(other);
  ASSERT_TRUE(Settings::instance().open(dir.path().string()));
}

// A child writes in a loop and reports each write that has returned through a
// pipe; it is killed with SIGKILL at a random moment. Every reported write must
// be in the store when it is opened again, and the overwritten key may be at
// most one write (the one in flight) ahead of the last report.
Value valueFor(int round, int i) {
  switch (i % 3) {
    case 0: return i % 2 == 0;
    case 1: return i * 7919 - round;
    default: return "round " + std::to_string(round) + " write " + std::to_string(i);
  }
}
std::string keyFor(int round, int i) {
  char key[32];
  std::snprintf(key, sizeof key, "r%dw%d", round, i);
  return key;
}

[[noreturn]] void writeUntilKilled(const std::string& dir, int round, int reportFd) {
  if (!Settings::instance().open(dir)) _exit(3);
  for (int i = 0; i < 1000000; ++i) {
    writeValue(keyFor(round, i), valueFor(round, i));
    Settings::instance().setInt("counter", round * 1000000 + i);
    if (::write(reportFd, &i, sizeof i) != sizeof i) _exit(4);
  }
  _exit(0);
}

TEST_F(SettingsTest, KilledWriterLosesNoReturnedWrite) {
  constexpr int kRounds = 12;
  std::mt19937 random(20240611);
  int verified = 0;
  for (int round = 0; round < kRounds; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      writeUntilKilled(dir.path().string(), round, fds[1]);
    }
    close(fds[1]);
    // The moment is drawn from when the loop is under way, however slow the disk.
    int last = -1;
    const bool started = ::read(fds[0], &last, sizeof last) == sizeof last;
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(1, 100)(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(started) << "round " << round << ": the writer reported nothing";
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended before it was killed, status " << status;

    for (int i; ::read(fds[0], &i, sizeof i) == sizeof i;) last = i;
    close(fds[0]);

    ASSERT_TRUE(Settings::instance().open(dir.path().string()));
    for (int i = 0; i <= last; ++i) {
      const Value expected = valueFor(round, i);
      ASSERT_EQ(readValue(keyFor(round, i), expected), expected) << "round " << round << " write " << i;
    }
    const int counter = Settings::instance().getInt("counter", -1) - round * 1000000;
    EXPECT_TRUE(counter == last || counter == last + 1) << "counter " << counter << " after " << last;
    verified += last + 1;
    Settings::instance().close();
  }
  EXPECT_FALSE(std::filesystem::exists(dir.file("settings.sqlite.broken-1")));
  RecordProperty("kills", kRounds);
  RecordProperty("writes_verified", verified);
  std::printf("crash test: %d kills, %d returned writes verified\n", kRounds, verified);
}

}  // namespace
