/*
 * Runs engine::Downloader against a loopback HTTP server and compares its call-backs with the
 * files on disk. A test starts batches with downloadAsync, then steps director frames until the
 * Recorder has counted the expected number of reports. Several tests step a little longer
 * afterwards, so that a surplus report would show. The server is shared by the tests of a suite,
 * while the director, the scratch directory and the recorder are fresh for each test. The
 * removeLeftovers test needs none of this and works on a scratch directory alone.
 */
#include "engine/net/downloader.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "director_fixture.hpp"
#include "loopback_server.hpp"
#include "scratch_dir.hpp"
#include "trace_capture.hpp"

using engine::DownloadError;
using engine::Downloader;
using engine::DownloadProgress;
using engine::DownloadUnit;

namespace {

// One onSuccess call. For a file, id is the unit's customId; for a finished batch it is the batch
// id, and url and path are empty.
struct Success {
  std::string url, path, id;
  // Compares all three strings, which is what std::count and the EXPECT_EQ checks on whole lists
  // rely on.
  bool operator==(const Success&) const = default;
};

// A downloader whose call-backs are recorded.
struct Recorder {
  // The call-backs capture this, so a Recorder must stay where it was built: a copy or a move
  // would leave them writing to the old object. The fixture holds it as a plain member for that
  // reason.
  Recorder() {
    downloader->onSuccess = [this](const std::string& url, const std::string& path, const std::string& id) {
      successes.push_back({url, path, id});
    };
    downloader->onError = [this](const DownloadError& e) { errors.push_back(e); };
    downloader->onProgress = [this](const DownloadProgress& p) {
      // operator[] makes a zero entry for an id not seen before, so the first report passes with
      // whatever it has received. Equal values pass too; only a step back fails. Units in one test
      // need distinct ids, or their progress would be mixed here.
      EXPECT_GE(p.received, lastProgress[p.unit.customId]) << "progress went back";
      lastProgress[p.unit.customId] = p.received;
      totals[p.unit.customId] = p.total;
    };
  }
  // A batch success counts like a file's. Three good files give 3 + 1 = 4 reports, while one good
  // and one bad file give 2, because a batch with a failure sends no success of its own.
  std::size_t reports() const { return successes.size() + errors.size(); }

  // Held by pointer so that a test can drop the downloader with reset() and still read what was
  // recorded.
  std::shared_ptr<Downloader> downloader = std::make_shared<Downloader>();
  std::vector<Success> successes;
  std::vector<DownloadError> errors;
  std::map<std::string, std::size_t> lastProgress, totals;
};

// Lists regular files at any depth, by path relative to the directory, so that a stray partial
// file in a subfolder shows up as well. Folders themselves are not listed.
std::vector<std::string> filesIn(const ScratchDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
    if (entry.is_regular_file()) names.push_back(std::filesystem::relative(entry.path(), dir.path()).string());
  }
  // Directory iteration has no set order; sorting lets the tests compare with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

class DownloaderTest : public DirectorTest {
 protected:
  // DownloadFailure inherits this, so it runs once for each of the two suites. Both use the same
  // static pointer, which works because googletest tears one suite down before it sets up the
  // next.
  static void SetUpTestSuite() { server = std::make_unique<LoopbackServer>(); }
  static void TearDownTestSuite() { server.reset(); }

  static inline std::unique_ptr<LoopbackServer> server;
  ScratchDir dir;
  // Declared after dir and so destroyed before it: the downloader goes while the directory object
  // still exists.
  Recorder rec;
};

TEST_F(DownloaderTest, BatchPutsEveryFileInPlaceThenReportsTheBatch) {
  TraceCapture trace;
  const std::vector<DownloadUnit> units = {
      {server->url("/bytes/70000"), dir.file("gameName0.png"), "url0"},
      {server->url("/chunked/5000"), dir.file("deep/er/gameName1.png"), "url1"},
      {"file://" + dir.file("source.bin"), dir.file("copy.bin"), "url2"},
  };
  dir.write("source.bin", "local bytes");
  rec.downloader->downloadAsync(units, "portrait1");
  // Three files and the batch make four reports.
  ASSERT_TRUE(runFramesUntil([&] { return rec.reports() == 4; }));
  // The condition is never true, so this steps frames for the whole 0.05 s. A fifth report would
  // arrive here and break the size check below.
  runFramesUntil([] { return false; }, 0.05);

  // The streamed message is evaluated only when the assertion fails, so errors[0] is not touched
  // while the list is empty.
  ASSERT_TRUE(rec.errors.empty()) << rec.errors[0].message;
  ASSERT_EQ(rec.successes.size(), 4u);
  // The batch may be reported only after its last file, so its entry has to be the final one.
  EXPECT_EQ(rec.successes.back(), (Success{"", "", "portrait1"}));
  for (const auto& unit : units) {
    // end() - 1 leaves the batch entry out. The files may finish in any order, so each is counted
    // rather than looked up by position.
    EXPECT_EQ(std::count(rec.successes.begin(), rec.successes.end() - 1,
                         Success{unit.sourceUrl, unit.storagePath, unit.customId}),
              1);
  }
  EXPECT_EQ(dir.read("gameName0.png"), loopbackPattern(70000));
  EXPECT_EQ(dir.read("deep/er/gameName1.png"), loopbackPattern(5000));
  EXPECT_EQ(dir.read("copy.bin"), "local bytes");
  // The exact list shows that no temporary file stays behind, that the folders deep/er were made,
  // and that the copied source is still there.
  EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"copy.bin", "deep/er/gameName1.png", "gameName0.png", "source.bin"}));
  EXPECT_EQ(rec.lastProgress["url0"], 70000u);
  EXPECT_EQ(rec.totals["url0"], 70000u);

  const auto lines = trace.lines("download");
  ASSERT_EQ(lines.size(), 3u);
  // Only the end of the line is compared, because other fields stand before "ev".
  EXPECT_TRUE(lines[0].ends_with(R"("ev":"download","url":")" + units[0].sourceUrl + R"(","path":")" +
                                 units[0].storagePath + "\"}"))
      << lines[0];
}

// Each failure leaves what was at the path before and no partial file.
struct FailureCase {
  // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  // A function instead of a string, because the table is built before the suite has started its
  // server, when there is no address to put in a URL yet.
  std::string (*url)(const LoopbackServer& server);
  // The HTTP status that the error must carry, or 0 when no response came at all.
  long status;
};

// A status of 200 on a failure means that the response had begun before the transfer went wrong.
// The 300000 bytes of OverTheSizeCap exceed the cap of 200000 that the test sets.
const FailureCase kFailures[] = {
    {"CutInTheMiddle", [](auto& s) { return s.url("/cut/400000"); }, 200},
    {"OverTheSizeCap", [](auto& s) { return s.url("/chunked/300000"); }, 200},
    {"NotFound", [](auto& s) { return s.url("/missing"); }, 404},
    {"Refused", [](auto&) { return "http://127.0.0.1:" + std::to_string(refusingPort()) + "/x"; }, 0},
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// FailureCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class DownloadFailure : public DownloaderTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(DownloadFailure, ReportsUnitAndBatchAndKeepsTheOldFile) {
  // The bad unit aims at this same path, so a download that wrote straight to its target would
  // destroy the old content.
  dir.write("moregameName0.png", "old image");
  rec.downloader->setMaxFileBytes(200000);
  const DownloadUnit good{server->url("/bytes/10"), dir.file("moregameName1.png"), "good"};
  const DownloadUnit bad{GetParam().url(*server), dir.file("moregameName0.png"), "bad"};
  rec.downloader->downloadAsync({good, bad}, "moreappsimages");
  // One success and one error. A batch success sent by mistake would be the third report, and the
  // extra frames below give it time to arrive.
  ASSERT_TRUE(runFramesUntil([&] { return rec.reports() == 2; }));
  runFramesUntil([] { return false; }, 0.05);

  ASSERT_EQ(rec.errors.size(), 1u);
  EXPECT_EQ(rec.errors[0].unit.customId, "bad");
  EXPECT_EQ(rec.errors[0].unit.sourceUrl, bad.sourceUrl);
  EXPECT_EQ(rec.errors[0].batchId, "moreappsimages");
  EXPECT_EQ(rec.errors[0].status, GetParam().status);
  EXPECT_FALSE(rec.errors[0].message.empty());
  EXPECT_EQ(rec.successes, (std::vector<Success>{{good.sourceUrl, good.storagePath, "good"}}))
      << "a batch with a failure reports no batch success";
  EXPECT_EQ(dir.read("moregameName0.png"), "old image");
  // Just the old file and the good one: the failed transfer has left nothing beside them.
  EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"moregameName0.png", "moregameName1.png"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, DownloadFailure, testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DownloaderTest, ConnectionTimeOutSetAfterTheStartApplies) {
  UnansweredListener listener;
  rec.downloader->downloadAsync({{listener.url(), dir.file("a.png"), "a"}}, "batch");
  // Set after downloadAsync but before the first frame. That order is the point of the test: a
  // limit copied when the batch was queued would miss this change.
  rec.downloader->setConnectionTimeout(0.4);
  ASSERT_TRUE(runFramesUntil([&] { return rec.reports() == 1; }, 5));
  ASSERT_EQ(rec.errors.size(), 1u);
  // Leaves out the first letter so that both "Timeout" and "timeout" match.
  EXPECT_NE(rec.errors[0].message.find("imeout"), std::string::npos) << rec.errors[0].message;
  EXPECT_TRUE(filesIn(dir).empty());
}

// A server that trickles cannot hold the transfer slots: each slow file fails,
// by its rate or by its time in all, and frees its slot for the next.
TEST_F(DownloaderTest, ASlowServerCannotHoldTheTransferSlots) {
  // These two limits catch different files. The first three send 60 bytes each half second, 120 a
  // second, which is below 1024. The others send 40000 bytes a second, well above the minimum, so
  // only the limit of 2 seconds in all can end them.
  rec.downloader->setMinimumRate(1024, 1);
  rec.downloader->setTransferTimeLimit(2);
  std::vector<DownloadUnit> units;
  for (int i = 0; i < 6; ++i) {
    // 120 bytes a second, or 40 KB a second of a file that takes ten seconds.
    const std::string url = i < 3 ? "/trickle/1000?bytes=60&every=0.5" : "/trickle/400000?bytes=4000&every=0.1";
    const std::string name = "slow" + std::to_string(i);
    units.push_back({server->url(url), dir.file(name + ".png"), name});
  }
  // Last in the batch, behind the six slow files, so it shows that their slots come free again.
  units.push_back({server->url("/bytes/100"), dir.file("next.png"), "next"});
  rec.downloader->downloadAsync(units, "moreappsimages");
  const auto begin = std::chrono::steady_clock::now();
  // Six errors and one success; the failures keep the batch itself from being reported.
  ASSERT_TRUE(runFramesUntil([&] { return rec.reports() == 7; }, 8));
  // Left alone, the first kind of file would need about 8 s and the second 10 s, so finishing
  // within 5 s is possible only if the limits cut them off.
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(5));
  runFramesUntil([] { return false; }, 0.05);

  ASSERT_EQ(rec.errors.size(), 6u);
  for (const DownloadError& e : rec.errors) EXPECT_TRUE(e.unit.customId.starts_with("slow")) << e.message;
  EXPECT_EQ(rec.successes, (std::vector<Success>{{units.back().sourceUrl, units.back().storagePath, "next"}}));
  EXPECT_EQ(filesIn(dir), std::vector<std::string>{"next.png"});
}

// A leftover is a name followed by ".part" and exactly six characters. "notes.part" has none after
// it, "shot.png.partial" three and "x.png.part1234567" seven, and ".partABCDEF" has no name in
// front, so these all stay.
TEST(DownloaderLeftovers, OnlyTheTemporaryFilesOfDownloadsGo) {
  const ScratchDir dir;
  for (const char* name : {"gameName0.png.partAb12Cd", "moregameName3.png.partZZZZZZ", "gameName1.png", "notes.part",
                           "shot.png.partial", "x.png.part1234567", ".partABCDEF", "settings.sqlite"}) {
    dir.write(name, "bytes");
  }
  // The name fits the pattern, but it is a folder and must be left alone. filesIn does not list
  // folders, hence the separate check below.
  std::filesystem::create_directory(dir.file("folder.partABCDEF"));
  Downloader::removeLeftovers(dir.path().string());
  EXPECT_EQ(filesIn(dir), (std::vector<std::string>{".partABCDEF", "gameName1.png", "notes.part", "settings.sqlite",
                                                    "shot.png.partial", "x.png.part1234567"}));
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder.partABCDEF")));
  Downloader::removeLeftovers(dir.file("missing"));  // nothing to do, no trouble
}

TEST_F(DownloaderTest, DestroyedDownloaderStopsSilentlyAndCleansUp) {
  rec.downloader->downloadAsync({{server->url("/slow?s=2"), dir.file("slow.png"), "slow"},
                                 {server->url("/slow?s=3"), dir.file("slower.png"), "slower"}},
                                "batch");
  runFramesUntil([] { return false; }, 0.3);
  // Proves that temporary files exist at this point. Without it the final check for an empty
  // directory would also pass if nothing had ever started.
  EXPECT_FALSE(filesIn(dir).empty()) << "the transfers should have started";
  rec.downloader.reset();
  // Gives a late call-back the chance to arrive before the count of reports is checked.
  runFramesUntil([] { return false; }, 0.3);
  EXPECT_EQ(rec.reports(), 0u);
  EXPECT_TRUE(filesIn(dir).empty());
}

TEST_F(DownloaderTest, BatchesAreReportedSeparately) {
  rec.downloader->downloadAsync({{server->url("/bytes/5"), dir.file("a"), "a"}}, "first");
  rec.downloader->downloadAsync({{server->url("/bytes/6"), dir.file("b"), "b"}}, "second");
  // Two batches of one file each: two file reports and two batch reports.
  ASSERT_TRUE(runFramesUntil([&] { return rec.reports() == 4; }));
  std::vector<std::string> ids;
  for (const auto& s : rec.successes) ids.push_back(s.id);
  // The batches run side by side and may finish in either order, so only the set of ids is
  // compared.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<std::string>{"a", "b", "first", "second"}));
}

}  // namespace
