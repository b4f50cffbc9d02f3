/*
 * Runs the game's stage against the desktop host peer and checks both directions of the bridge:
 * what the peer does with a message from the game, and which answer comes back and when. Requests
 * go out through SendMessageWithParams or the stage's own loadInterAd. Answers are read from the
 * trace as "bridge.in" lines, and the game's reaction as log lines and setting writes. Derived
 * fixtures change the peer's mode, turn the placeholders off or add a desktop user with a pictures
 * folder.
 */
#include "host_peer.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "desktop_dirs.hpp"
#include "engine/app/launch_options.hpp"
#include "engine/event/event_dispatcher.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/stage_fixture.hpp"

namespace {

namespace fs = std::filesystem;

// The texts are compared whole with those in the trace, so spacing and key order matter.
constexpr const char* kShowInterstitial =
    R"({"calling_method_name":"loadAdMobInterstitial","calling_method_params":{"bundleid":"loadADMob"}})";
constexpr const char* kClosed = R"({"calling_method_name":"onCloseReturn"})";
constexpr const char* kKept = R"({"calling_method_name":"photoSaved","calling_method_params":{"saved":true}})";
constexpr const char* kNotKept = R"({"calling_method_name":"photoSaved","calling_method_params":{"saved":false}})";

// The stage with the desktop peer, showing the advertisement placeholders, in
// place of a recording host side, in the phone's flow that asks for them.
class Peer : public StageTest {
 protected:
  void SetUp() override {
    // The base set-up installs the recording host method, so it has to run before the peer is
    // made, or it would take the peer's place. TearDown goes the other way round and drops the
    // peer while the Director and the trace still exist.
    StageTest::SetUp();
    engine::setLaunchOptions({.phoneFlow = true});
    peer = std::make_unique<host::HostPeer>(mode(), adPlaceholders());
  }
  void TearDown() override {
    peer.reset();
    engine::setLaunchOptions({});
    StageTest::TearDown();
  }
  // Derived fixtures choose the peer through these two. They are called from SetUp, when the whole
  // object exists, so the overrides take effect; a call from the constructor would miss them.
  virtual host::HostPeer::Mode mode() const { return host::HostPeer::Mode::Headless; }
  virtual bool adPlaceholders() const { return true; }

  // Times of the messages received from the host side with this text.
  std::vector<double> received(const std::string& text) const {
    std::vector<double> times;
    const scenario::Trace lines = trace();
    for (const scenario::Event* e : lines.all("bridge.in")) {
      if (e->str("text") == text) times.push_back(e->t());
    }
    return times;
  }

  std::unique_ptr<host::HostPeer> peer;
};

// The steps share one peer and build on each other: showAd brings back the banner that hideAd took
// away. No frame is stepped, so each message takes effect inside the send.
TEST_F(Peer, BannerFollowsShowAndHide) {
  const struct {
    const char* message;
    bool shown;
  } steps[] = {{"loadAdMobBanner", true}, {"hideAd", false}, {"showAd", true}, {"hideAd", false}};
  for (const auto& step : steps) {
    game::SendMessageWithParams(step.message, nullptr);
    EXPECT_EQ(peer->placeholders().bannerShown(), step.shown) << step.message;
  }
}

TEST_F(Peer, InterstitialRequestIsAnsweredWithTheBannerHeightOnTheNextFrame) {
  // The expected heights grow with the window at 50 for 640: 1280 gives 100 and 320 gives 25.
  const struct {
    double windowHeight;
    int adData;
  } cases[] = {{640, 50}, {1280, 100}, {320, 25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.windowHeight);
    // Each case starts over by hand, because the answer is expected at one frame on a clock that
    // starts from zero.
    TearDown();
    SetUp();
    engine::Director::instance().setFrameSize({960, c.windowHeight});
    stage->loadInterAd(stage.get(), nullptr);
    // Nothing comes back inside the send.
    EXPECT_TRUE(received(R"({"calling_method_name":"returnFromAD","calling_method_params":{"bundleid":")" +
                         std::to_string(c.adData) + "\"}}")
                    .empty());
    runUntil(kFrame);
    const std::string answer = R"({"calling_method_name":"returnFromAD","calling_method_params":{"bundleid":")" +
                               std::to_string(c.adData) + "\"}}";
    ASSERT_EQ(received(answer).size(), 1u) << trace().dump();
    // The trace keeps milliseconds, so a time read from it can be off by up to 0.0005.
    EXPECT_NEAR(received(answer)[0], kFrame, 0.0006);
    EXPECT_EQ(game::read(game::keys::adData), c.adData);
    EXPECT_TRUE(game::read(game::keys::scaleY));
  }
}

TEST_F(Peer, HeadlessInterstitialClosesAfterThreeSecondsAndTheLoadingLayerHearsIt) {
  stage->loadInterAd(stage.get(), nullptr);
  runUntil(6);
  ASSERT_TRUE(peer->placeholders().interstitialShown());
  // timeWhen() gives the clock of the first frame on which the placeholder is gone, or -1 if it is
  // still there at 12 s, which fails the check as well.
  EXPECT_NEAR(timeWhen([this] { return !peer->placeholders().interstitialShown(); }, 12), 9.0, 1e-6);
  runUntil(10);
  const std::vector<double> closed = received(kClosed);
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_NEAR(closed[0], 9.0, 0.0006);
  const scenario::Trace lines = trace();
  const scenario::Event* heard = lines.find("log", "text", "i am called onCloseReturn");
  ASSERT_NE(heard, nullptr) << lines.dump();
  // A selector runs at its target's next action step, the frame after the message.
  EXPECT_NEAR(heard->t(), 9.0 + kFrame, 0.0006);
  // Both settings are last written on the very frame of the log line, so it is the selector that
  // writes them and not the arrival of the message.
  EXPECT_EQ(writes("BigBannerload", true).back(), heard->t());
  EXPECT_EQ(writes("isOnLoading", false).back(), heard->t());
}

TEST_F(Peer, OtherMessagesAreLoggedAndIgnored) {
  game::SendMessageWithParams("openStore", nullptr);
  runUntil(1);
  const scenario::Trace lines = trace();
  EXPECT_TRUE(lines.all("bridge.in").empty());
  // With null parameters the message carries the method name alone, without a params entry.
  EXPECT_NE(lines.find("log", "text", R"(no answer to {"calling_method_name":"openStore"})"), nullptr) << lines.dump();
}

// The desktop's default: no advertisement to show, as a phone without an ad fill.
class UnfilledPeer : public Peer {
 protected:
  bool adPlaceholders() const override { return false; }
};

TEST_F(UnfilledPeer, NothingIsDrawnAndTheInterstitialIsOverOnTheNextFrame) {
  game::SendMessageWithParams("loadAdMobBanner", nullptr);
  EXPECT_FALSE(peer->placeholders().bannerShown());
  stage->loadInterAd(stage.get(), nullptr);
  // With nothing to show, the close message must follow the request by one frame instead of three
  // seconds. The game gets the same message either way, so its loading goes on as it does after a
  // shown one.
  runUntil(6.5);
  EXPECT_FALSE(peer->placeholders().interstitialShown());
  const scenario::Trace lines = trace();
  const scenario::Event* asked = lines.find("bridge.out", "text", kShowInterstitial);
  ASSERT_NE(asked, nullptr) << lines.dump();
  const std::vector<double> closed = received(kClosed);
  ASSERT_EQ(closed.size(), 1u) << lines.dump();
  EXPECT_NEAR(closed[0], asked->t() + kFrame, 0.0006);
  const scenario::Event* heard = lines.find("log", "text", "i am called onCloseReturn");
  ASSERT_NE(heard, nullptr) << lines.dump();
  const std::vector<double> opened = writes("BigBannerload", true);
  // The time is looked for among all the writes, not just in the last one, so other writes of the
  // same setting do not disturb the check.
  EXPECT_NE(std::find(opened.begin(), opened.end(), heard->t()), opened.end()) << lines.dump();
}

class WindowPeer : public Peer {
 protected:
  host::HostPeer::Mode mode() const override { return host::HostPeer::Mode::Window; }
};

TEST_F(WindowPeer, InterstitialTakesTheClicksUntilItsCloseButtonIsPressed) {
  int gameTouches = 0;
  auto listener = engine::TouchListener::create();
  // Counts the touches that get past the placeholder and claims each one by returning true.
  listener->onTouchBegan = [&](const engine::Touch&) { return ++gameTouches, true; };
  auto& touches = engine::Director::instance().eventDispatcher();
  touches.addEventListenerWithSceneGraphPriority(listener, stage.get());
  auto click = [&](engine::Vec2 p) {
    touches.touchBegan(0, p);
    touches.touchEnded(0, p);
    runUntil(now() + kFrame);
  };

  game::SendMessageWithParams("loadAdMobInterstitial", nullptr);
  click({480, 320});
  click({100, 600});
  // The headless peer closes after three seconds, so still being open at 5 s shows that no timer
  // runs here.
  runUntil(5);
  EXPECT_EQ(gameTouches, 0);
  EXPECT_TRUE(peer->placeholders().interstitialShown()) << "no timer in a window";

  // The point comes to (916, 596), which is 44 in from each far edge of a 960 by 640 window.
  click({960 - 16 - 28, 640 - 16 - 28});
  EXPECT_FALSE(peer->placeholders().interstitialShown());
  EXPECT_EQ(received(kClosed).size(), 1u);
  click({480, 320});
  // The count is 1 only if the click on the close button did not reach the game either.
  EXPECT_EQ(gameTouches, 1);
}

// A desktop of the test's own whose user directories name its pictures folder.
class PhotoSave : public Peer {
 protected:
  void SetUp() override {
    Peer::SetUp();
    // ScopedDesktop changes the environment as soon as it is built. Holding it in an optional
    // keeps that change between SetUp and TearDown, where it is put back before the peer goes.
    desktop_.emplace();
    // The file keeps $HOME as text, so the reader has to expand it. gallery() expects the result
    // under the test's own home.
    desktop_->writeUserDirs("XDG_PICTURES_DIR=\"$HOME/Photos\"\n");
  }
  void TearDown() override {
    desktop_.reset();
    Peer::TearDown();
  }

  fs::path gallery() const { return desktop_->home() / "Photos" / "Glimmora"; }
  static fs::path photo() { return fs::path(engine::FileUtils::instance().writablePath()) / "GalleryImageName.png"; }

  static std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::vector<fs::path> saved() const {
    std::vector<fs::path> files;
    // The gallery may not exist before the first save, and a directory_iterator on a missing
    // folder would throw.
    if (fs::is_directory(gallery())) {
      for (const auto& entry : fs::directory_iterator(gallery())) files.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting by path lets a test speak of the first and second
    // file, and relies on later saves having names that sort later.
    std::sort(files.begin(), files.end());
    return files;
  }

 private:
  std::optional<ScopedDesktop> desktop_;
};

TEST_F(PhotoSave, EachSaveIsANewFileAndNothingIsOverwritten) {
  fs::create_directories(photo().parent_path());
  std::ofstream(photo(), std::ios::binary) << "first photo";
  game::SendMessageWithParams("savePhoto", nullptr);
  // The source is overwritten with no frame in between. Finding "first photo" in the first file
  // therefore shows that the copy is made during the send, not later.
  std::ofstream(photo(), std::ios::binary) << "second photo";
  game::SendMessageWithParams("savePhoto", nullptr);

  // The answers arrive with the frames, not inside the sends.
  runUntil(now() + 2 * kFrame);

  const std::vector<fs::path> files = saved();
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(received(kKept).size(), 2u) << "each save answers that the photo is kept";
  EXPECT_TRUE(received(kNotKept).empty());
  EXPECT_EQ(contents(files[0]), "first photo");
  EXPECT_EQ(contents(files[1]), "second photo");
  const scenario::Trace lines = trace();
  for (const fs::path& file : files) {
    EXPECT_NE(lines.find("log", "text", "photo saved to " + file.string()), nullptr) << lines.dump();
  }
}

TEST_F(PhotoSave, MissingPhotoIsLoggedAndCopiesNothing) {
  game::SendMessageWithParams("savePhoto", nullptr);
  runUntil(now() + 2 * kFrame);
  EXPECT_TRUE(saved().empty());
  EXPECT_EQ(received(kNotKept).size(), 1u) << "the game hears that the photo is not kept";
  const scenario::Trace lines = trace();
  EXPECT_NE(lines.find("log", "text", "photo not saved: no photo at " + photo().string()), nullptr) << lines.dump();
}

// A disk that fills up during the copy (here, a limit on file size in a
// child process) leaves no photo file at all, complete or not, and the game
// hears that the photo is not kept.
TEST_F(PhotoSave, AFullDiskLeavesNoPartialPhoto) {
  fs::create_directories(photo().parent_path());
  // 256 KiB, four times the limit set in the child, so the copy is cut off partway.
  std::ofstream(photo(), std::ios::binary) << std::string(256 << 10, 'p');
  fs::create_directories(gallery());
  // The limit and the ignored signal stay in the child process, and the tests that follow in the
  // parent are not affected.
  const pid_t child = fork();
  if (child == 0) {
    const rlimit small{64 << 10, 64 << 10};
    setrlimit(RLIMIT_FSIZE, &small);
    // By default SIGXFSZ ends the process. Once it is ignored, a write past the limit fails with
    // an error, as it would on a full disk, and the peer can handle it.
    std::signal(SIGXFSZ, SIG_IGN);
    game::SendMessageWithParams("savePhoto", nullptr);
    runUntil(now() + 2 * kFrame);
    // A failed EXPECT in the child would not reach the parent, so the result travels as the exit
    // status. _exit skips destructors and exit handlers, which leaves the temporary directory for
    // the parent to look at and remove.
    _exit(received(kNotKept).size() == 1 && received(kKept).empty() ? 0 : 1);
  }
  int status = 0;
  // The gallery may be read only after the child has ended.
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game hears that the photo is not kept";
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(saved().empty()) << saved().front();
}

}  // namespace
