/*
 * Starts the game through scenario::play and judges each start by its trace: which settings are
 * written, which feeds are requested and when scenes change. Two tests need a second start, so
 * they keep a data folder across two runs and change its settings in between; that folder must
 * outlive both. The timing tests count in frames of the runner's clock and compare scene changes
 * with exact frame numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/storage/settings.hpp"
#include "support/scenario.hpp"

namespace {

namespace fs = std::filesystem;

// What every start writes, in order: the application object, the policy layer,
// the application object again, then the loading layer.
struct Write {
  const char* key;
  const char* type;
  const char* value;  // as JSON text
};
// The order matters, since writesInOrder walks the table from top to bottom. String values carry
// their JSON quotes because they are compared with dumped JSON.
const Write kStartWrites[] = {
    {"justOnce", "bool", "true"},
    {"scaleY", "bool", "false"},
    {"adData", "int", "0"},
    {"soundState", "bool", "true"},
    {"effectState", "bool", "true"},
    {"firstStart", "bool", "true"},
    {"touchState", "bool", "true"},
    {"bannerAllowed", "bool", "false"},
    {"useCase", "int", "2"},
    {"load", "int", "5"},
    {"show", "int", "1"},
    {"isAdLoaded", "bool", "false"},
    {"unityAdLoaded", "bool", "false"},
    {"selectionCheck", "bool", "false"},
    {"Check1", "bool", "false"},
    {"Check2", "bool", "false"},
    {"Check3", "bool", "false"},
    {"Check4", "bool", "false"},
    {"video10Viewed", "bool", "false"},
    {"video20Viewed", "bool", "false"},
    {"video30Viewed", "bool", "false"},
    {"internetoff", "bool", "false"},
    {"privacyload", "bool", "false"},
    {"downloadBigBanner", "bool", "false"},
    {"downloadmoreapps", "bool", "false"},
    {"rulesMetaResponce", "string", "\"NULL\""},
    {"rulesExitMetaResponce", "string", "\"NULL\""},
    {"exitImagePath", "string", "\"NULL\""},
    {"adImagePath", "string", "\"NULL\""},
    {"newImagePath", "string", "\"NULL\""},
    {"laodingImages", "bool", "true"},
    {"downloadAdImageComplete", "bool", "false"},
    {"downloadExitImageComplete", "bool", "false"},
    {"downloadThumbImageComplete", "bool", "false"},
    {"status", "bool", "false"},
};

// The value is often a bare bool, number or string, which jansson dumps only with JSON_ENCODE_ANY.
// The caller owns the dumped text and frees it; a null result becomes an empty string, which
// matches no row of the table.
std::string valueText(const scenario::Event& e) {
  char* text = json_dumps(json_object_get(e.json(), "value"), JSON_ENCODE_ANY | JSON_COMPACT);
  std::string out = text ? text : "";
  std::free(text);
  return out;
}

// Whether the start writes appear among the trace's writes in their order, with their values.
::testing::AssertionResult writesInOrder(const scenario::Trace& trace) {
  // Index of the next expected row. It moves on only when key, type and value all match, so other
  // writes may stand in between, but a missing or wrong one stops it there and the failure names
  // that row.
  std::size_t next = 0;
  for (const scenario::Event* e : trace.all("set")) {
    if (next == std::size(kStartWrites)) break;
    const Write& w = kStartWrites[next];
    if (e->str("key") == w.key && e->str("type") == w.type && valueText(*e) == w.value) ++next;
  }
  if (next == std::size(kStartWrites)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "start writes stop matching at " << kStartWrites[next].key << " = "
                                       << kStartWrites[next].value << "\n"
                                       << trace.dump();
}

std::vector<std::pair<std::string, double>> scenes(const scenario::Trace& trace) {
  std::vector<std::pair<std::string, double>> out;
  for (const scenario::Event* e : trace.all("scene")) out.emplace_back(e->str("name"), e->t());
  return out;
}

// A scene change on frame f of the runner's clock (1/30 s a frame).
double frame(int f) { return f / 30.0; }

void expectScenes(const scenario::Trace& trace, const std::vector<std::pair<std::string, double>>& expected) {
  const auto actual = scenes(trace);
  // Guards the indexing below. Scenes beyond the expected ones are accepted.
  ASSERT_GE(actual.size(), expected.size()) << trace.dump();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].first, expected[i].first);
    // A frame lasts about 0.0333 s, so a change that comes a single frame early or late fails.
    EXPECT_NEAR(actual[i].second, expected[i].second, 0.0006) << actual[i].first;
  }
}

// Writes true to the per-run flags, as a previous run (or the host side) may have left them.
void leaveFlagsTrue(const fs::path& dataDir) {
  auto& store = engine::Settings::instance();
  ASSERT_TRUE(store.open(dataDir.string()));
  for (const Write& w : kStartWrites) {
    // Each bool gets the opposite of its start value: bannerAllowed turns true, while justOnce
    // turns false.
    if (std::string(w.type) == "bool") store.setBool(w.key, std::string(w.value) != "true");
  }
  store.setInt("useCase", 3);
  store.setInt("load", 0);
  store.setString("rulesMetaResponce", "<feed/>");
  // Closed before the next start opens the same folder.
  store.close();
}

// A start on the store that a first run left, with its per-run flags then turned true.
scenario::Result secondStart(const scenario::TempDir& keep) {
  const fs::path data = keep.path() / "data";
  // One second is enough to get past the policy layer, which gives way to the loading layer at 0.4
  // s.
  const scenario::Result first = scenario::play({.seconds = 1, .args = {"--data-dir", data.string()}});
  // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function returning
  // void.
  EXPECT_EQ(first.status, 0) << first.err;
  leaveFlagsTrue(data);
  return scenario::play({.seconds = 5, .args = {"--data-dir", data.string(), "--phone-flow"}});
}

TEST(Startup, SecondStartResetsEveryPerRunKeyInOrder) {
  const scenario::TempDir keep;
  const scenario::Result run = secondStart(keep);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(writesInOrder(run.trace));
}

TEST(Startup, SecondStartAsksForBothFeeds) {
  const scenario::TempDir keep;
  const scenario::Result run = secondStart(keep);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto requests = run.trace.all("http");
  // Exactly two requests, in this order. The second name is not contained in the first, so swapped
  // requests would fail.
  ASSERT_EQ(requests.size(), 2u) << run.trace.dump();
  EXPECT_NE(requests[0]->str("url").find("mobileGameAd2.xml"), std::string::npos) << requests[0]->text();
  EXPECT_NE(requests[1]->str("url").find("mobileGameAd.xml"), std::string::npos) << requests[1]->text();
}

// Frame 12 is 0.4 s and frame 117 is 3.9 s, which leaves 105 frames, or 3.5 s, for the loading
// layer.
TEST(Startup, PolicyHandsOverAfterFourTenthsAndTheMenuFollowsThreeAndAHalfSecondsLater) {
  const scenario::Result run = scenario::play({.seconds = 5});
  ASSERT_EQ(run.status, 0) << run.err;
  // Each change is traced as its fade begins; the fades themselves take 0.5 s more.
  expectScenes(run.trace, {{"Policy", 0}, {"Splash", frame(12)}, {"MainMenu", frame(117)}});
  const scenario::Event* open = nullptr;
  // touchState is also among the start writes, so the loop keeps the last write up to the menu's
  // change instead of the first one found.
  for (const scenario::Event* e : run.trace.all("set")) {
    if (e->str("key") == "touchState" && e->t() <= frame(117)) open = e;
  }
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(open->boolean("value"));
  EXPECT_NEAR(open->t(), frame(117), 0.0006);
  EXPECT_EQ(run.trace.find("bridge.out", "text", R"({"calling_method_name":"loadAdMobBanner"})")->t(), 0);
}

// Away from 1.0 to 3.0 s is 60 frames. The policy's change at 0.4 s comes before that and stays
// put, while the menu moves from frame 117 to 177, or 5.9 s, still inside the 7 s run.
TEST(Startup, BackgroundDuringTheLoadingAnimationDelaysTheMenuByTheTimeAway) {
  const scenario::Result run = scenario::play({.script = {R"({"at":1.0,"lifecycle":"background"})",
                                                          R"({"at":3.0,"lifecycle":"foreground"})"},
                                               .seconds = 7});
  ASSERT_EQ(run.status, 0) << run.err;
  expectScenes(run.trace, {{"Policy", 0}, {"Splash", frame(12)}, {"MainMenu", frame(117 + 60)}});
  // With the game's assets built, the animation's own steps move by the same two seconds.
  if (const scenario::Event* empty = run.trace.find("anim", "name", "Empty")) {
    // Frame 162 is 5.4 s, half a second before the delayed menu, the same gap as between frames
    // 102 and 117 without the pause.
    EXPECT_NEAR(empty->t(), frame(102 + 60), 0.0006);
  }
}

}  // namespace
