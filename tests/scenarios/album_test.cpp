// The album of the photos taken, opened from the selection scene: its pages,
// the large view and its close, over photos this test puts in its folder.
#include <filesystem>
#include <string>

#include "engine/render/image.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/scenes/GamePlaySceneSelection.hpp"
#include "in_process.hpp"
#include "script_lines.hpp"

namespace {

using namespace scenes;

class Album : public InProcessGame {
 protected:
  // Photos photo-1.png to photo-count.png, each a plain 3:2 picture.
  void takePhotos(int count) const {
    std::filesystem::create_directories(dataDir() / "album");
    engine::Image image{96, 64, std::vector<std::uint8_t>(96 * 64 * 4, 200)};
    for (int n = 1; n <= count; ++n) ASSERT_TRUE(engine::savePng(image, photo(n)));
  }
  std::string photo(int n) const { return (dataDir() / "album" / ("photo-" + std::to_string(n) + ".png")).string(); }

  // The selection scene with its big banner closed at once; touches count from 2 s.
  scenario::Trace open(std::vector<std::string> script, double seconds) {
    return play({.firstScene = &game::GamePlaySceneSelection::createScene,
                 .script = std::move(script),
                 .seconds = seconds,
                 .everyFrame = [](double) { game::write(game::keys::BigBannerCross, true); }});
  }

  // The picture each texture line gave that node, in order.
  static std::vector<std::string> pictures(const scenario::Trace& trace, std::string_view node) {
    std::vector<std::string> files;
    for (const scenario::Event* e : trace.all("texture")) {
      if (e->str("node") == node) files.push_back(e->str("file"));
    }
    return files;
  }
};

TEST_F(Album, ShowsTheNewestFirstSixToAPageAndOneLargeOnATap) {
  takePhotos(8);
  const scenario::Trace trace = open({tap(2.2, "albumButton"), tap(3.0, "board/next"), tap(3.5, "albumPhoto8"),
                                      tap(4.0, "largePhoto"), tap(4.5, "board/prev"), tap(5.0, "albumPhoto2")},
                                     5.5);
  EXPECT_NEAR(firstTime(trace, "popup", "name", "album"), 2.2, 0.05) << trace.dump();
  EXPECT_EQ(pictures(trace, "albumPhoto1"), (std::vector<std::string>{photo(8), photo(8)}));
  // A frame that keeps its picture is given it once.
  EXPECT_EQ(pictures(trace, "albumPhoto6"), (std::vector<std::string>{photo(3)}));
  // The second page holds the two oldest, in the first two frames.
  EXPECT_EQ(pictures(trace, "albumPhoto7"), (std::vector<std::string>{photo(2)}));
  EXPECT_EQ(pictures(trace, "albumPhoto8"), (std::vector<std::string>{photo(1)}));
  EXPECT_EQ(pictures(trace, "largePhoto"), (std::vector<std::string>{photo(1), photo(7)}));
}

TEST_F(Album, TakesEveryTouchUntilItsCloseTakesItAway) {
  const scenario::Trace trace = open({tap(2.2, "albumButton"), tap(2.8, "homeButton"), tap(3.4, "album/close"),
                                      tap(3.8, "albumButton")},
                                     4.0);
  EXPECT_TRUE(trace.all("texture").empty()) << "an empty album has no photo to show";
  EXPECT_TRUE(sameTimes(timesOf(trace, "popup", "name", "album"), {2.2, 3.8})) << trace.dump();
  EXPECT_EQ(trace.find("scene", "name", "MainMenu"), nullptr);
  EXPECT_EQ(nodesOfClass("album"), 1) << "the closed album has left the scene";
}

// Deleting waits for the parent gate: a wrong answer keeps the photo, the
// right one takes it out, folder and page.
TEST_F(Album, DeletesTheLargePhotoOnlyOnceAGrownUpHasAnswered) {
  takePhotos(3);
  const scenario::Trace trace =
      open({tap(2.2, "albumButton"), tap(2.8, "albumPhoto1"), tap(3.2, "delete"), tap(3.6, "gateWrong1"),
            tap(4.0, "delete"), tap(4.4, "gateRight")},
           4.8);
  EXPECT_TRUE(sameTimes(timesOf(trace, "popup", "name", "parentGate"), {3.2, 4.0})) << trace.dump();
  EXPECT_FALSE(std::filesystem::exists(photo(3)));
  EXPECT_TRUE(std::filesystem::exists(photo(2)));
  // The page again, with the newest left first.
  EXPECT_EQ(pictures(trace, "albumPhoto1"), (std::vector<std::string>{photo(3), photo(2)}));
  EXPECT_EQ(pictures(trace, "albumPhoto2"), (std::vector<std::string>{photo(2), photo(1)}));
  EXPECT_EQ(pictures(trace, "albumPhoto3"), (std::vector<std::string>{photo(1)}));
}

// The album over photos the game took (the docs' screenshots of its scenes),
// a page, one large, and the parent gate before deleting it.
TEST_F(Album, Screenshots) {
  const std::filesystem::path docs = std::filesystem::path(GLIMMORA_DOCS_DIR) / "screenshots";
  std::filesystem::create_directories(dataDir() / "album");
  int n = 0;
  for (const char* taken : {"spa-complete.png", "handspa-polished.png", "makeup-girl1.png", "makeup-photo.png",
                            "dressup-girl2.png", "dressup-photo.png", "level-complete.png"}) {
    std::filesystem::copy_file(docs / taken, photo(++n));
  }
  const scenario::Trace trace =
      open({tap(2.2, "albumButton"), screenshot(3.2, "album-page.png"), tap(3.4, "albumPhoto2"),
            screenshot(3.8, "album-large.png"), tap(4.0, "delete"), screenshot(4.6, "album-gate.png")},
           4.8);
  checkScreenshots(trace, {"album-page.png", "album-large.png", "album-gate.png"});
}

}  // namespace
