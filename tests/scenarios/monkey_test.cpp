// The monkey plays every scene, from the game's own start and straight from
// each activity, for a few thousand events per seed. A run fails on a crash or a
// sanitizer report (the process dies after printing the seed and the event), a
// frame that does not return, or an error line in the log, which no player can
// cause. A failure replays from its test name alone, for example
//   scenario_tests --gtest_filter='*/MonkeyRun.PlaysWithoutFault/FaceSpa_seed3'
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "engine/action/actions.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/director.hpp"
#include "game/scenes/Activities.hpp"
#include "game/foundation/LayerFactory.hpp"
#include "game/foundation/loadAd.hpp"
#include "game/scenes/GamePlaySceneSelection.hpp"
#include "game/promotion/ParentGate.hpp"
#include "game/scenes/LevelUp.hpp"
#include "game/scenes/MainMenu.hpp"
#include "game/foundation/SceneParts.hpp"
#include "in_process.hpp"
#include "monkey.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define GLIMMORA_MONKEY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GLIMMORA_MONKEY_SANITIZED 1
#endif
#endif
#ifdef GLIMMORA_MONKEY_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr long kEventsPerSeed = 3000;
constexpr int kSeeds = 5;
// Longer than any scene build under the sanitizers.
constexpr auto kHangLimit = std::chrono::seconds(60);

// What a dying process says about where it was. Written by the main thread each
// frame, read by signal handlers and the sanitizers' death call-back.
char whereText[96] = "monkey: not started\n";
std::atomic<long> framesDone{0};

void sayWhere() { [[maybe_unused]] auto n = write(STDERR_FILENO, whereText, std::strlen(whereText)); }

void onFatalSignal(int signal) {
  sayWhere();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void noteWhere(const Monkey& monkey) {
  std::snprintf(whereText, sizeof whereText, "monkey: seed %llu, event %ld\n",
                static_cast<unsigned long long>(monkey.seed()), monkey.events());
}

// Aborts the process, saying where, when no frame completes for too long.
class HangWatch {
 public:
  HangWatch() : thread_([this] { watch(); }) {}
  ~HangWatch() {
    done_ = true;
    thread_.join();
  }

 private:
  void watch() {
    long seen = framesDone;
    auto since = std::chrono::steady_clock::now();
    while (!done_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      const long now = framesDone;
      if (now != seen) {
        seen = now;
        since = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - since > kHangLimit) {
        static const char text[] = "monkey: a frame did not return\n";
        [[maybe_unused]] auto n = write(STDERR_FILENO, text, sizeof text - 1);
        sayWhere();
        std::abort();
      }
    }
  }

  std::atomic<bool> done_{false};
  std::thread thread_;
};

// The level-complete popup as an activity leaves it, over a plain background, so
// that its buttons (home, replay, next into the real activities) are played too.
class LevelDone : public game::loadAd {
 public:
  static engine::Ptr<engine::Scene> createScene() { return game::createSceneWith<LevelDone>(); }
  std::string_view className() const override { return "LevelDone"; }
  bool init() {
    game::addSprite(*this, {"scenes/selection/bg.png", "background", {480, 320}, 0});
    return true;
  }
  void onEnterTransitionDidFinish() override {
    loadAd::onEnterTransitionDidFinish();
    engine::Ptr<game::LevelUp> popup = game::LevelUp::createLevelUp(nullptr, this, 1);
    addChild(popup, 20);
    popup->showLevel();
  }
};

// The parent gate over a plain background, asked again a second after each
// answer, so that its buttons are played as often as the scenes' own.
class GateOver : public game::loadAd {
 public:
  static engine::Ptr<engine::Scene> createScene() { return game::createSceneWith<GateOver>(); }
  std::string_view className() const override { return "GateOver"; }
  bool init() {
    game::addSprite(*this, {"scenes/selection/bg.png", "background", {480, 320}, 0});
    return true;
  }
  void onEnterTransitionDidFinish() override {
    loadAd::onEnterTransitionDidFinish();
    runAction(engine::repeatForever(engine::sequence({engine::delay(1), engine::call([this] {
      if (!getChildByName("parentGate")) game::openLinkAfterGate(*this, "https://example.org/");
    })})));
  }
};

struct Start {
  const char* name;
  std::function<engine::Ptr<engine::Scene>()> scene;  // empty: the game's own start
  int activity = 0;                                    // an activity that must exist
  bool phoneFlow = false;                              // with the loading screens, banners and gallery
};

const Start kStarts[] = {
    {"GameStart", {}},
    {"MainMenu", [] { return game::MainMenu::createScene(); }},
    {"Selection", [] { return game::GamePlaySceneSelection::createScene(); }},
    {"FaceSpa", [] { return game::findActivity(1)->createScene(); }, 1},
    {"HandSpa", [] { return game::findActivity(2)->createScene(); }, 2},
    {"MakeUp", [] { return game::findActivity(3)->createScene(); }, 3},
    {"DressUp", [] { return game::findActivity(4)->createScene(); }, 4},
    {"LevelDone", [] { return LevelDone::createScene(); }},
    {"ParentGate", [] { return GateOver::createScene(); }},
    {"PhoneGameStart", {}, 0, true},
    {"PhoneSelection", [] { return game::GamePlaySceneSelection::createScene(); }, 0, true},
    {"PhoneFaceSpa", [] { return game::findActivity(1)->createScene(); }, 1, true},
};

class MonkeyGame : public InProcessGame {
 protected:
  void SetUp() override {
    InProcessGame::SetUp();
    engine::setLogObserver([this](engine::LogPriority priority, std::string_view tag, std::string_view text) {
      if (priority == engine::LogPriority::Error && errorLines_.size() < 5) {
        errorLines_.push_back(where_ + ": E/" + std::string(tag) + ": " + std::string(text));
      }
    });
  }
  void TearDown() override {
    engine::setLogObserver(nullptr);
    InProcessGame::TearDown();
  }

  // Plays seed from start until the monkey has sent events events, starting
  // again (with the data directory kept, as a next start) when the game ends
  // itself. Returns the events sent.
  // errands go to the monkey (see Monkey); afterFrame, if given, runs after
  // every frame with the events sent so far.
  long playFor(const Start& start, std::uint64_t seed, long events, const std::vector<std::string>& errands = {},
               const std::function<void(long sent)>& afterFrame = {}) {
    long sentSoFar = 0;
    for (int round = 0; sentSoFar < events; ++round) {
      if (round > 0) restart(false);
      Monkey monkey(seed * 1000 + round, errands);
      HangWatch hangWatch;
      const scenario::Trace trace = play({.firstScene = start.scene,
            .seconds = 0,
            .afterStartUp = !start.scene,
            .everyFrame = [&](double) {
              ++framesDone;
              monkey.frame();
              noteWhere(monkey);
              where_ = monkey.where();
              if (afterFrame) afterFrame(sentSoFar + monkey.events());
              if (sentSoFar + monkey.events() >= events) engine::Director::instance().end();
            },
            .phoneFlow = start.phoneFlow});
      lastTrace_ = trace.dump();
      for (const scenario::Event* event : trace.all("popup")) ++popups_[event->str("name")];
      photos_ += long(trace.where([](const scenario::Event& e) {
                        return e.kind() == "capture" && e.str("path").ends_with("GalleryImageName.png");
                      }).size());
      for (const char* kind : {"scene", "popup"}) {
        for (const scenario::Event* event : trace.all(kind)) reached_.insert(event->str("name"));
      }
      sentSoFar += monkey.events();
    }
    return sentSoFar;
  }

  // Undoes everything between two plays; fresh forgets the settings too, as a
  // new installation.
  void restart(bool fresh) {
    TearDown();
    if (fresh) std::filesystem::remove_all(dataDir());
    SetUp();
  }

  void armFailureReports() {
    std::signal(SIGSEGV, onFatalSignal);
    std::signal(SIGABRT, onFatalSignal);
    std::signal(SIGFPE, onFatalSignal);
#ifdef GLIMMORA_MONKEY_SANITIZED
    __sanitizer_set_death_callback(sayWhere);
#endif
  }

  std::vector<std::string> errorLines_;
  std::string where_;
  std::string lastTrace_;
  std::set<std::string> reached_;  // scenes and popups, by class name
  std::map<std::string, long> popups_;  // how often each popup came up, by class name
  long photos_ = 0;                     // photos taken
};

class MonkeyRun : public MonkeyGame, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(MonkeyRun, PlaysWithoutFault) {
  if (!haveAssets()) GTEST_SKIP() << "no generated assets";
  const Start& start = kStarts[std::get<0>(GetParam())];
  const std::uint64_t seed = std::get<1>(GetParam());
  if (start.activity && !game::findActivity(start.activity)) GTEST_SKIP() << start.name << " is not built yet";

  armFailureReports();
  const long sent = playFor(start, seed, kEventsPerSeed);
  EXPECT_GE(sent, kEventsPerSeed);
  std::string reached;
  for (const std::string& name : reached_) reached += " " + name;
  std::printf("monkey: %s seed %llu: %ld events, reached%s\n", start.name, static_cast<unsigned long long>(seed), sent,
              reached.c_str());
  EXPECT_TRUE(errorLines_.empty()) << start.name << ", first error lines:\n" << ::testing::PrintToString(errorLines_);
}

// The same seed plays the same run: every trace line, stamped with its time, again.
TEST_F(MonkeyGame, SameSeedReplaysTheSameRun) {
  if (!haveAssets()) GTEST_SKIP() << "no generated assets";
  armFailureReports();
  const Start& selection = kStarts[2];
  playFor(selection, 7, 1500);
  const std::string first = lastTrace_;
  restart(true);
  playFor(selection, 7, 1500);
  EXPECT_EQ(lastTrace_, first);
}

// Resident memory of this process now, in bytes.
std::size_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * std::size_t(sysconf(_SC_PAGESIZE));
}

// A long seed of the phone's flow that also opens and closes the more-apps
// gallery and the big banner again and again and takes photos: once every
// scene has been seen (the first half), resident memory climbs no higher than
// the bound over its peak in the first half.
TEST_F(MonkeyGame, PopupsAndPhotosAgainAndAgainKeepMemoryFlat) {
  if (!haveAssets()) GTEST_SKIP() << "no generated assets";
#ifdef GLIMMORA_MONKEY_SANITIZED
  constexpr long kEvents = 3000;  // the sanitizers' memory says nothing of the game's
#else
  constexpr long kEvents = 30000;
#endif
  constexpr std::size_t kGrowthBound = 16 << 20;
  const Start* start = std::find_if(std::begin(kStarts), std::end(kStarts),
                                    [](const Start& s) { return std::string_view(s.name) == "PhoneSelection"; });
  ASSERT_NE(start, std::end(kStarts));
  armFailureReports();
  std::size_t firstHalf = 0, secondHalf = 0;
  // The gallery twice as often as the camera.
  const std::vector<std::string> errands = {"moreGamesButton", "galleryNode/crossbtn", "bannerNode/cross",
                                            "moreGamesButton", "galleryNode/crossbtn", "cameraButton"};
  playFor(*start, 11, kEvents, errands, [&](long sent) {
    std::size_t& peak = sent < kEvents / 2 ? firstHalf : secondHalf;
    peak = std::max(peak, residentBytes());
  });
  std::printf("monkey: peak memory %zu KiB in the first half, %zu KiB in the second; %ld galleries, %ld banners, "
              "%ld photos\n",
              firstHalf >> 10, secondHalf >> 10, popups_["MoreAppPromotion"], popups_["BigBannerPromotion"], photos_);
#ifndef GLIMMORA_MONKEY_SANITIZED
  // The short sanitized run looks for faults only.
  EXPECT_GE(popups_["MoreAppPromotion"], 20);
  EXPECT_GE(popups_["BigBannerPromotion"], 10);
  EXPECT_GE(photos_, 5);
  EXPECT_LT(secondHalf, firstHalf + kGrowthBound) << "bytes at the peak of the second half";
#endif
  EXPECT_TRUE(errorLines_.empty()) << ::testing::PrintToString(errorLines_);
}

std::string runName(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
  return std::string(kStarts[std::get<0>(info.param)].name) + "_seed" + std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Scenes, MonkeyRun,
                         ::testing::Combine(::testing::Range(0, int(std::size(kStarts))), ::testing::Range(1, kSeeds + 1)),
                         runName);

}  // namespace
