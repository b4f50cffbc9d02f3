#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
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

// A store that SQLite finds damaged is moved aside with one log line, and the
// fresh store that replaces it keeps what is written to it.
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

// Trouble that is no damage: the file is left as it is, every value written is
// read back at once from memory, one log line tells it, and what was not saved
// is saved once the trouble is gone.
struct Trouble {
  const char* name;
  bool permissions;     // only holds for a process without root's rights
  bool valuesReadable;  // what the store held can still be read
  void (*apply)(const ScratchDir& dir);
  void (*undo)(const ScratchDir& dir);
};

void PrintTo(const Trouble& trouble, std::ostream* out) { *out << trouble.name; }

namespace fs = std::filesystem;

const Trouble kTroubles[] = {
    {"ReadOnlyFile", true, true, [](const ScratchDir& d) { fs::permissions(d.file("settings.sqlite"), fs::perms(0444)); },
     [](const ScratchDir& d) {
       // The log files SQLite made meanwhile took the file's permissions.
       for (const char* name : {"settings.sqlite", "settings.sqlite-wal", "settings.sqlite-shm"}) {
         if (fs::exists(d.file(name))) fs::permissions(d.file(name), fs::perms(0644));
       }
     }},
    {"ReadOnlyDirectory", true, true, [](const ScratchDir& d) { fs::permissions(d.path(), fs::perms(0555)); },
     [](const ScratchDir& d) { fs::permissions(d.path(), fs::perms(0755)); }},
    {"UnreadableFile", true, false, [](const ScratchDir& d) { fs::permissions(d.file("settings.sqlite"), fs::perms(0)); },
     [](const ScratchDir& d) { fs::permissions(d.file("settings.sqlite"), fs::perms(0644)); }},
    // SQLite cannot make the shared index of its log, as in a full or read-only directory.
    {"NoRoomForItsLog", false, true, [](const ScratchDir& d) { fs::create_directory(d.file("settings.sqlite-shm")); },
     [](const ScratchDir& d) { fs::remove(d.file("settings.sqlite-shm")); }},
    {"DirectoryInTheWay", false, false,
     [](const ScratchDir& d) {
       fs::remove(d.file("settings.sqlite"));
       fs::create_directory(d.file("settings.sqlite"));
     },
     [](const ScratchDir& d) { fs::remove(d.file("settings.sqlite")); }},
};

// Root passes every permission check, so the cases that need one run with the
// rights of "nobody" for a while; seteuid keeps the way back.
class WithoutRootRights {
 public:
  WithoutRootRights(bool wanted, const fs::path& dir) : active_(wanted && geteuid() == 0) {
    if (!active_) return;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) chown(entry.path().c_str(), kNobody, kNobody);
    chown(dir.c_str(), kNobody, kNobody);
    if (setegid(kNobody) != 0 || seteuid(kNobody) != 0) std::abort();
  }
  ~WithoutRootRights() {
    if (active_ && (seteuid(0) != 0 || setegid(0) != 0)) std::abort();
  }

 private:
  static constexpr uid_t kNobody = 65534;
  bool active_;
};

class SettingsTrouble : public SettingsTest, public testing::WithParamInterface<Trouble> {};

TEST_P(SettingsTrouble, NothingIsRenamedNorLostAndTheGamePlaysOnFromMemory) {
  const Trouble& trouble = GetParam();
  Settings& s = Settings::instance();
  ASSERT_TRUE(s.open(dir.path().string()));
  s.setInt("kept", 7);
  s.setString("feed", "<name>Puddle Pets</name>");
  s.close();
  const std::string stored = dir.read("settings.sqlite");

  TraceCapture trace;
  {
    const WithoutRootRights rights(trouble.permissions, dir.path());
    trouble.apply(dir);
    EXPECT_FALSE(s.open(dir.path().string()));
    EXPECT_EQ(s.getInt("kept", 0), trouble.valuesReadable ? 7 : 0);
    EXPECT_EQ(s.getString("feed", "none"), trouble.valuesReadable ? "<name>Puddle Pets</name>" : "none");
    // What the game writes it reads back at once: the flags its scenes poll among them.
    s.setBool("BigBannerCross", true);
    s.setInt("kept", 8);
    EXPECT_TRUE(s.getBool("BigBannerCross", false));
    EXPECT_EQ(s.getInt("kept", 0), 8);
    EXPECT_FALSE(s.saved());

    trouble.undo(dir);
    s.close();  // saves what it can
  }
  const auto logs = trace.lines("log");
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_NE(logs[0].find("cannot save the settings in " + dir.file("settings.sqlite")), std::string::npos) << logs[0];
  EXPECT_NE(logs[1].find("saved again"), std::string::npos) << logs[1];
  EXPECT_EQ(trace.lines("set").size(), 2u);
  EXPECT_FALSE(fs::exists(dir.file("settings.sqlite.broken-1")));

  ASSERT_TRUE(s.open(dir.path().string()));
  EXPECT_TRUE(s.getBool("BigBannerCross", false));
  EXPECT_EQ(s.getInt("kept", 0), 8);
  if (trouble.valuesReadable || trouble.permissions) {
    EXPECT_EQ(s.getString("feed", "none"), "<name>Puddle Pets</name>");
  }
}

INSTANTIATE_TEST_SUITE_P(Troubles, SettingsTrouble, testing::ValuesIn(kTroubles),
                         [](const auto& info) { return std::string(info.param.name); });

// Another process holding the store's write lock (a second copy of the game,
// a tool) costs a frame at most a few milliseconds once a second; the writes
// wait in memory and are saved by the first write after it lets go.
TEST_F(SettingsTest, WritesDoNotWaitForALockHeldElsewhere) {
  Settings& s = Settings::instance();
  ASSERT_TRUE(s.open(dir.path().string()));
  s.setInt("before", 1);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(dir.file("settings.sqlite").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO settings VALUES('other', 1, 5);", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);

  TraceCapture trace;
  const auto begin = std::chrono::steady_clock::now();
  for (int i = 0; i < 100; ++i) s.setInt("write" + std::to_string(i), i);
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(100));
  EXPECT_EQ(s.getInt("write99", 0), 99);
  EXPECT_FALSE(s.saved());
  EXPECT_EQ(trace.lines("log").size(), 1u);

  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  s.setInt("after", 2);
  EXPECT_TRUE(s.saved());
  const auto logs = trace.lines("log");
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_NE(logs[1].find("saved again"), std::string::npos) << logs[1];

  s.close();
  ASSERT_TRUE(s.open(dir.path().string()));
  for (int i = 0; i < 100; ++i) EXPECT_EQ(s.getInt("write" + std::to_string(i), -1), i);
  EXPECT_EQ(s.getInt("after", 0), 2);
  EXPECT_EQ(s.getInt("other", 0), 5) << "what the other process committed is kept";
}

TEST_F(SettingsTest, ValuesOverOneMebibyteAreRefusedWhenWrittenAndSkippedWhenRead) {
  Settings& s = Settings::instance();
  ASSERT_TRUE(s.open(dir.path().string()));
  s.setString("feed", "short");
  {
    TraceCapture trace;
    s.setString("feed", std::string(Settings::kMaxValueBytes + 1, 'x'));
    s.setInt(std::string(Settings::kMaxKeyBytes + 1, 'k'), 1);
    EXPECT_EQ(s.getString("feed", ""), "short");
    EXPECT_EQ(trace.lines("log").size(), 2u);
    EXPECT_TRUE(trace.lines("set").empty());
  }
  s.setString("limit", std::string(Settings::kMaxValueBytes, 'y'));
  EXPECT_EQ(s.getString("limit", "").size(), Settings::kMaxValueBytes);
  s.close();

  // Another writer puts 64 MB into the feed's row.
  const pid_t child = fork();
  if (child == 0) {
    sqlite3* db = nullptr;
    sqlite3_open(dir.file("settings.sqlite").c_str(), &db);
    const int rc = sqlite3_exec(db, "UPDATE settings SET value = CAST(zeroblob(64 << 20) AS TEXT) WHERE key = 'feed'",
                                nullptr, nullptr, nullptr);
    sqlite3_close(db);
    _exit(rc == SQLITE_OK ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_EQ(status, 0);

  rusage before{}, after{};
  getrusage(RUSAGE_SELF, &before);
  TraceCapture trace;
  ASSERT_TRUE(s.open(dir.path().string()));
  EXPECT_EQ(s.getString("feed", "none"), "none");
  getrusage(RUSAGE_SELF, &after);
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 16 << 10) << "kilobytes more at the peak";
  EXPECT_EQ(s.getString("limit", "").size(), Settings::kMaxValueBytes);
  const auto logs = trace.lines("log");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("skipped \\\"feed\\\""), std::string::npos) << logs[0];
}

// Values up to the total limit are kept; a write past it is refused with a log
// line, while rewriting a value in place still goes; a file holding more (put
// there by another writer) is read up to the limit.
TEST_F(SettingsTest, TheStoreHoldsNoMoreThanItsTotalLimit) {
  Settings& s = Settings::instance();
  ASSERT_TRUE(s.open(dir.path().string()));
  const std::string big(Settings::kMaxValueBytes, 'v');
  const std::size_t fitting = Settings::kMaxTotalBytes / (Settings::kMaxValueBytes + 8);
  for (std::size_t i = 0; i < fitting; ++i) s.setString("value" + std::to_string(100 + i), big);
  {
    TraceCapture trace;
    s.setString("one-more", big);
    EXPECT_EQ(s.getString("one-more", "none"), "none");
    ASSERT_EQ(trace.lines("log").size(), 1u);
    EXPECT_NE(trace.lines("log")[0].find("over its total limit of 64 MiB"), std::string::npos) << trace.lines("log")[0];
    EXPECT_TRUE(trace.lines("set").empty());
    s.setString("value100", std::string(100, 'w'));
    s.setString("one-more", big);
    EXPECT_EQ(s.getString("one-more", "").size(), big.size()) << "rewriting a value made room";
  }
  s.close();

  // Another writer doubles every row.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(dir.file("settings.sqlite").c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "INSERT INTO settings SELECT key || '-copy', kind, value FROM settings", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  TraceCapture trace;
  ASSERT_TRUE(s.open(dir.path().string()));
  std::size_t read = 0;
  for (const char* suffix : {"", "-copy"}) {
    read += s.getString(std::string("one-more") + suffix, "").size();
    for (std::size_t i = 0; i < fitting; ++i) read += s.getString("value" + std::to_string(100 + i) + suffix, "").size();
  }
  EXPECT_LE(read, Settings::kMaxTotalBytes);
  EXPECT_GT(read, Settings::kMaxTotalBytes - 2 * Settings::kMaxValueBytes);
  const auto logs = trace.lines("log");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("over its total limit"), std::string::npos) << logs[0];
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
