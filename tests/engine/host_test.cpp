// The glimmora binary: its flags, its script errors, how a run ends, and the
// window front end under Xvfb.
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

#include "support/scenario.hpp"

namespace {

// An empty part is found in any text, so an expected message must never be empty, or its check
// would always pass.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct BadScript {
  // The script's lines in order. The last one is the line at fault, and the test labels its
  // failures with it.
  std::vector<std::string> lines;
  std::string message;  // what stderr must say
};

TEST(HostScript, BadLinesAreRefusedBeforeAnythingRuns) {
  const BadScript cases[] = {
      {{R"({"at":0,"tapp":[1,2]})"}, R"(line 1: unknown action "tapp")"},
      {{R"({"at":1})"}, "line 1: no action"},
      {{"tap [1,2]"}, "line 1: not valid JSON"},
      {{"[1,2]"}, "line 1: expected an object"},
      {{R"({"tap":[1,2]})"}, R"(line 1: missing "at")"},
      {{R"({"at":-1,"tap":[1,2]})"}, R"(line 1: "at" must be a number of seconds)"},
      {{R"({"at":"1","tap":[1,2]})"}, R"(line 1: "at" must be a number of seconds)"},
      {{R"({"at":2,"tap":[1,2]})", R"({"at":1,"tap":[1,2]})"}, R"(line 2: "at" 1 is earlier than the line before (2))"},
      {{R"({"at":0,"quit":true})", "", R"({"at":0,"quit":1})"}, R"(line 3: "quit" must be true)"},
      {{R"({"at":0,"at":1,"quit":true})"}, "line 1: not valid JSON: duplicate object key"},
      {{R"({"at":0,"tap":[1,2],"quit":true})"}, R"(line 1: two actions, "tap" and "quit")"},
      {{R"({"at":0,"tap":[1]})"}, R"(line 1: "tap" takes a point [x,y] or a name path)"},
      {{R"({"at":0,"tap":"a//b"})"}, R"(line 1: "tap" name path "a//b" has an empty component)"},
      {{R"({"at":0,"tap":""})"}, R"(line 1: "tap" name path "" has an empty component)"},
      {{R"({"at":0,"drag":[[0,0]]})"}, R"(line 1: "drag" takes an object)"},
      {{R"({"at":0,"drag":{"path":[],"moves":1}})"}, R"(line 1: "drag" needs "path")"},
      {{R"({"at":0,"drag":{"path":[[0,0],[1]],"moves":1}})"}, R"(line 1: "drag" path point 2 is not a point)"},
      {{R"({"at":0,"drag":{"path":[[0,0]]}})"}, R"(line 1: "drag" needs "moves")"},
      {{R"({"at":0,"drag":{"path":[[0,0]],"moves":1.5}})"}, R"(line 1: "drag" needs "moves")"},
      {{R"({"at":0,"drag":{"path":[[0,0]],"moves":2,"release":"no"}})"}, R"(line 1: "drag" "release" must be true or false)"},
      {{R"({"at":0,"drag":{"path":[[0,0]],"moves":2,"relase":false}})"}, R"(line 1: "drag" has an unknown field "relase")"},
      {{R"({"at":0,"rub":{"from":[0,0],"moves":3}})"}, R"(line 1: "rub" needs "on")"},
      {{R"({"at":0,"rub":{"from":[0,0],"on":[1,1],"moves":-1}})"}, R"(line 1: "rub" needs "moves")"},
      {{R"({"at":0,"key":"menu"})"}, R"(line 1: "key" must be "back")"},
      {{R"({"at":0,"lifecycle":"pause"})"}, R"(line 1: "lifecycle" must be "background" or "foreground")"},
      {{R"({"at":0,"host":5})"}, R"(line 1: "host" takes a message object or its text)"},
      {{R"({"at":0,"screenshot":"/shot.png"})"}, R"(line 1: "screenshot" takes a plain file name)"},
      {{R"({"at":0,"screenshot":"../escape.png"})"}, R"(line 1: "screenshot" takes a plain file name)"},
      {{R"({"at":0,"screenshot":"shots/a.png"})"}, R"(line 1: "screenshot" takes a plain file name)"},
      {{R"({"at":0,"screenshot":".."})"}, R"(line 1: "screenshot" takes a plain file name)"},
      {{R"({"at":0,"screenshot":"a\\..\\b.png"})"}, R"(line 1: "screenshot" takes a plain file name)"},
      // A shot never takes the place of one of the program's own files.
      {{R"({"at":0,"screenshot":"settings.sqlite"})"}, R"(line 1: "screenshot" takes a file name ending in ".png")"},
      {{R"({"at":0,"screenshot":"settings.sqlite-wal"})"}, R"(line 1: "screenshot" takes a file name ending in ".png")"},
      {{R"({"at":0,"screenshot":"instance.lock"})"}, R"(line 1: "screenshot" takes a file name ending in ".png")"},
      {{R"({"at":0,"screenshot":"shot.PNG"})"}, R"(line 1: "screenshot" takes a file name ending in ".png")"},
      {{R"({"at":0,"screenshot":".png"})"}, R"(line 1: "screenshot" takes a file name ending in ".png")"},
      {{R"({"at":0,"screenshot":"GalleryImageName.png"})"}, R"(line 1: "screenshot" "GalleryImageName.png" is one of the game's own files)"},
      {{R"({"at":0,"screenshot":"gameName1.png"})"}, R"(line 1: "screenshot" "gameName1.png" is one of the game's own files)"},
      {{R"({"at":0,"screenshot":"moregameName10.png"})"}, R"(line 1: "screenshot" "moregameName10.png" is one of the game's own files)"},
      {{R"({"at":1,"after":{"ev":"scene"},"tap":[1,2]})"}, R"(line 1: "at" goes alone)"},
      {{R"({"at":1,"wait":2,"tap":[1,2]})"}, R"(line 1: "at" goes alone)"},
      {{R"({"wait":1,"within":3,"tap":[1,2]})"}, R"(line 1: "within" goes with "after")"},
      {{R"({"after":"scene","tap":[1,2]})"}, R"(line 1: "after" takes the fields of a trace event)"},
      {{R"({"after":{},"tap":[1,2]})"}, R"(line 1: "after" takes the fields of a trace event)"},
      {{R"({"wait":-1,"tap":[1,2]})"}, R"(line 1: "wait" must be a number of seconds)"},
      {{R"({"after":{"ev":"scene"},"within":"9","tap":[1,2]})"}, R"(line 1: "within" must be a number of seconds)"},
      {{R"({"at":0,"drag":{"path":[[0,0]],"from":[0,0],"to":[1,1],"moves":1}})"},
       R"(line 1: "drag" takes "path" or "from" and "to", not both)"},
      {{R"({"at":0,"drag":{"from":"a","moves":1}})"}, R"(line 1: "drag" needs "to", a point [x,y] or a name path)"},
      {{R"({"at":0,"rub":{"from":"a//b","on":[1,1],"moves":1}})"}, R"(line 1: "rub" name path "a//b" has an empty component)"},
  };
  for (const BadScript& c : cases) {
    SCOPED_TRACE(c.lines.back());
    // Starts the program anew for each case, so that no case can see the state of another.
    const scenario::Result run = scenario::play({.script = c.lines});
    // Status 2 stands for a script or a flag that is refused. A wait that runs out ends with 3 and
    // a window that cannot open with 1.
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(has(run.err, c.message)) << run.err;
    EXPECT_TRUE(has(run.err, "script.jsonl")) << "the message names the script: " << run.err;
    // Not even an exit event may be written, unlike in a run that fails after it has started.
    EXPECT_TRUE(run.trace.events().empty()) << run.trace.dump();
    // The data directory is made by a run, so its absence shows that the script was refused before
    // that step.
    EXPECT_FALSE(std::filesystem::exists(run.dataDir())) << "nothing may run before the script is read";
  }
}

TEST(HostFlags, BadFlagsExitWithStatus2AndSayWhy) {
  // Each message is matched as a part of stderr, right after the "glimmora: " prefix, so a case
  // may give only its beginning. A number must be used up whole ("2s" is refused), and a window
  // size must be above zero as well as well formed ("0x640" is refused). The no-such names are
  // relative and must not exist where the tests run.
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--bogus"}, "unknown or malformed flag --bogus"},
      {{"--headless=yes"}, "unknown or malformed flag --headless=yes"},
      {{"stray"}, "unexpected argument 'stray'"},
      {{"--seconds"}, "--seconds needs a value"},
      {{"--seconds", "0"}, "--seconds needs a number above 0, not '0'"},
      {{"--seconds", "-2"}, "--seconds needs a number above 0"},
      {{"--seconds", "2s"}, "--seconds needs a number above 0, not '2s'"},
      {{"--window", "960"}, "--window needs a size WIDTHxHEIGHT"},
      {{"--window", "0x640"}, "--window needs a size WIDTHxHEIGHT"},
      {{"--window", "960x"}, "--window needs a size WIDTHxHEIGHT"},
      {{"--script", ""}, "--script needs a value"},
      {{"--script", "no-such-script.jsonl"}, "cannot read script no-such-script.jsonl"},
      {{"--trace", "no-such-dir/trace.jsonl"}, "cannot write trace file no-such-dir/trace.jsonl"},
      {{"--assets", "no-such-assets"}, "--assets no-such-assets is not a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front());
    const scenario::Result run = scenario::play({.args = c.args});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(has(run.err, "glimmora: " + c.message)) << run.err;
  }
}

TEST(HostFlags, HelpListsEveryFlag) {
  const scenario::Result run = scenario::play({.seconds = 0, .args = {"--help"}});
  EXPECT_EQ(run.status, 0);
  // Help goes to standard output, while complaints go to stderr. A new flag is not checked until
  // it is added to this list.
  for (const char* flag : {"--headless", "--script", "--trace", "--seconds", "--data-dir", "--assets", "--fullscreen",
                           "--window", "--promo-url", "--privacy-url", "--help"}) {
    EXPECT_TRUE(has(run.out, flag)) << flag;
  }
}

TEST(HostRun, SecondsEndTheRunWithStatus0AndAnExitLine) {
  const scenario::Result run = scenario::play({.seconds = 1.5});
  ASSERT_EQ(run.status, 0) << run.err;
  // The first scene is entered while the game launches, before the first frame.
  const scenario::Event* scene = run.trace.first("scene");
  // Also guards the use of back() below, which needs at least one event.
  ASSERT_NE(scene, nullptr) << run.trace.dump();
  EXPECT_EQ(scene->t(), 0);
  const scenario::Event& last = run.trace.events().back();
  EXPECT_EQ(last.kind(), "exit") << run.trace.dump();
  EXPECT_EQ(last.number("status"), 0);
  // The time is the one written in the trace. The comparison forgives only rounding in the last
  // bits, so a run that went on for one more step would fail.
  EXPECT_DOUBLE_EQ(last.t(), 1.5);
  EXPECT_TRUE(std::filesystem::is_directory(run.dataDir()));
}

TEST(HostRun, QuitLineEndsTheRunAtItsTime) {
  // The 5 seconds are only a backstop. If the quit line were ignored, the run would still end with
  // status 0, so the exit time of 0.7 is what tells the two apart.
  const scenario::Result run = scenario::play({.script = {R"({"at":0.7,"quit":true})"}, .seconds = 5});
  ASSERT_EQ(run.status, 0) << run.err;
  const scenario::Event& last = run.trace.events().back();
  EXPECT_EQ(last.kind(), "exit");
  EXPECT_DOUBLE_EQ(last.t(), 0.7);
}

TEST(HostRun, HostLinesEnterTheGameBridgeAsText) {
  const scenario::Result run = scenario::play(
      {.script = {R"({"at":0.5,"host":{"calling_method_name":"probe", "calling_method_params":{"n":1}}})",
                  R"({"at":0.6,"host":"not json"})"},
       .seconds = 1});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto received = run.trace.all("bridge.in");
  ASSERT_EQ(received.size(), 2u) << run.trace.dump();
  // The script has a space after the first comma and the received text has none: an object is
  // parsed and written out again in compact form. A string, as in the second line, is handed over
  // unchanged, even when it is not JSON.
  EXPECT_EQ(received[0]->str("text"), R"({"calling_method_name":"probe","calling_method_params":{"n":1}})");
  EXPECT_DOUBLE_EQ(received[0]->t(), 0.5);
  EXPECT_EQ(received[1]->str("text"), "not json");
}

TEST(HostRun, TapOnAMissingNameFailsLoudlyWithStatus2) {
  // The script itself is valid, so it passes the reading stage; the name can be looked up only
  // when the tap is due.
  const scenario::Result run = scenario::play({.script = {R"({"at":0.2,"tap":"noSuchButton"})"}, .seconds = 5});
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(has(run.err, R"(line 1: tap "noSuchButton" matches no node)")) << run.err;
  // The failure is reported twice, on stderr for whoever runs the program and in the trace as a
  // log event at the time of the tap.
  const scenario::Event* log = run.trace.find("log", "tag", "automation");
  ASSERT_NE(log, nullptr) << run.trace.dump();
  EXPECT_TRUE(has(log->str("text"), "noSuchButton"));
  EXPECT_DOUBLE_EQ(log->t(), 0.2);
  const scenario::Event& last = run.trace.events().back();
  // Because the run had begun, the trace is still closed with an exit event that carries the
  // failing status.
  EXPECT_EQ(last.kind(), "exit");
  EXPECT_EQ(last.number("status"), 2);
}

TEST(HostRun, AWaitThatRunsOutFailsWithStatus3) {
  const scenario::Result run = scenario::play(
      {.script = {R"({"after":{"ev":"scene","name":"Nowhere"},"within":1.5,"tap":[1,1]})"}, .seconds = 5});
  EXPECT_EQ(run.status, 3);
  // The message repeats the awaited fields as JSON. The limit counts from the start because no
  // earlier line has run.
  EXPECT_TRUE(has(run.err, R"(line 1: no trace event with {"ev":"scene","name":"Nowhere"} came within 1.5 s after the start)"))
      << run.err;
  const scenario::Event& last = run.trace.events().back();
  EXPECT_EQ(last.kind(), "exit");
  EXPECT_EQ(last.number("status"), 3);
  // 1.533 is 46/30 rounded, one thirtieth of a second beyond the limit of 45/30 = 1.5: the wait
  // fails on the step after its limit. The tolerance covers the rounding.
  EXPECT_NEAR(last.t(), 1.533, 1e-3);
}

// Width and height from a PNG file's header; zero when it is not a PNG.
std::pair<int, int> pngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Just enough of the file for its size: 8 bytes of signature, 4 of chunk length, 4 of chunk
  // type, then width at offset 16 and height at offset 20, 4 bytes each.
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // A missing file or one shorter than 24 bytes makes the read fail, so it gives zeros as well.
  if (!in || !std::equal(signature, signature + 8, header)) return {0, 0};
  // PNG numbers have their highest byte first. A width of 960 is stored as 0, 0, 3, 192, and 3 *
  // 256 + 192 = 960.
  const auto be32 = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
  return {be32(16), be32(20)};
}

TEST(HostRun, ScreenshotLineWritesADesignSizedPngInTheDataDir) {
  const scenario::Result run =
      scenario::play({.script = {R"({"at":0.5,"screenshot":"shot.png"})"}, .seconds = 1});
  ASSERT_EQ(run.status, 0) << run.err;
  const scenario::Event* capture = run.trace.first("capture");
  ASSERT_NE(capture, nullptr) << run.trace.dump();
  EXPECT_TRUE(capture->boolean("ok"));
  // The picture may be taken on a later frame than the one that asked for it, so only the earliest
  // time is fixed.
  EXPECT_GE(capture->t(), 0.5);
  const std::filesystem::path file = run.dataDir() / "shot.png";
  // Both paths are brought to one form first, because the same file can be spelled in different
  // ways, for example through a symbolic link.
  EXPECT_EQ(std::filesystem::weakly_canonical(capture->str("path")), std::filesystem::weakly_canonical(file));
  EXPECT_EQ(pngSize(file), (std::pair<int, int>{960, 640}));
}

// Looks for the program in each directory of PATH, split at the colons. It tests only that the
// file exists, not that it can be run.
bool onPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "";
  // The bound is <= so that an empty entry at the end is looked at too. For "/a:/b", start is 0,
  // then 3, then 6, which is past the size of 5 and ends the loop.
  for (std::size_t start = 0; start <= dirs.size();) {
    // The last entry has no colon behind it: find gives npos, and min turns that into the end of
    // the string.
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    // An empty entry leaves the bare program name, which is looked up in the current directory.
    if (std::filesystem::exists(std::filesystem::path(dirs.substr(start, end - start)) / program)) return true;
    start = end + 1;
  }
  return false;
}

TEST(HostWindow, RunsUnderXvfbAndClosesCleanly) {
  if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  // The GL driver that SDL loads for the window keeps a few blocks that it never frees and
  // unloads itself before a sanitizer build's leak check could name it; headless runs check our leaks.
  const scenario::Result run = scenario::play({.seconds = 0.5,
                                               .headless = false,
                                               .args = {"--window", "480x320"},
                                               .wrapper = {GLIMMORA_WITH_XVFB},
                                               .env = {"LSAN_OPTIONS=detect_leaks=0"}});
  ASSERT_EQ(run.status, 0) << run.err;
  // A scene in the trace shows that the game really started, not just that the process ended well.
  ASSERT_NE(run.trace.first("scene"), nullptr) << run.trace.dump();
  // Without a sound card the sound library's complaints go to the trace; the terminal gets one notice.
  EXPECT_FALSE(has(run.err, "ALSA lib")) << run.err;
  const scenario::Event& last = run.trace.events().back();
  EXPECT_EQ(last.kind(), "exit");
  EXPECT_EQ(last.number("status"), 0);
  EXPECT_DOUBLE_EQ(last.t(), 0.5);
}

TEST(HostWindow, WithoutADisplayItSaysSoAndSuggestsHeadless) {
  // why only labels a failing case; env is what the case changes, and message is what stderr must
  // say about it.
  const struct {
    const char* why;
    std::vector<std::string> env;
    const char* message;
  } cases[] = {
      {"no display named", {"DISPLAY=", "WAYLAND_DISPLAY="}, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
      {"a display that is not there", {"DISPLAY=:4711", "WAYLAND_DISPLAY=glimmora-none", "XDG_RUNTIME_DIR=/nonexistent"},
       "no display could be reached"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    std::vector<std::string> env = c.env;
    // Clears a driver choice inherited from the caller's environment. With a driver that needs no
    // display, the window could open and the case would prove nothing.
    env.push_back("SDL_VIDEODRIVER=");
    // SDL's display probe leaves a block of the D-Bus library behind that a
    // sanitizer build's leak check would name; headless runs check our leaks.
    env.push_back("LSAN_OPTIONS=detect_leaks=0");
    const scenario::Result run = scenario::play({.seconds = 0.5, .headless = false, .env = env});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(has(run.err, "glimmora: cannot open a window: ")) << run.err;
    EXPECT_TRUE(has(run.err, c.message)) << run.err;
    EXPECT_TRUE(has(run.err, "use --headless to play without one")) << run.err;
    // The program must not fall back to a headless run by itself; it only suggests one.
    EXPECT_EQ(run.trace.first("scene"), nullptr) << "nothing plays unseen";
  }
}

}  // namespace
