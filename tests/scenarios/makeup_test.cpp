// The make-up scene, played in this process from its first frame. The big
// banner counts as closed half a second in, so touches count from the poll at
// 2 s, and the categories of girl 1 and the girl-2 button from 2.5 s.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/render/image.hpp"
#include "engine/scene/director.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/scenes/Photo.hpp"
#include "game/scenes/album/PhotoAlbum.hpp"
#include "game/scenes/look/GirlLook.hpp"
#include "game/scenes/makeup/GamePlaySceneMakeUp.hpp"
#include "in_process.hpp"
#include "script_lines.hpp"

namespace {

using namespace scenes;
using game::kCategories;

// Enough rub moves to take any part from 0 to full, with some to spare.
constexpr int kFullRub = 240;

// The thumbnail of that item of the open category: the shown one of its name.
std::string thumb(int item) { return "thumb" + std::to_string(item + 1); }

// A rub that takes up a tool (a child of the scene file's root: some face parts
// bear the same names) and rubs it on a node, by default the zone over the face.
std::string rub(double at, std::string_view tool, int moves, std::string_view on = "dummy") {
  char head[64];
  std::snprintf(head, sizeof head, R"({"at":%.3f,"rub":{"from":"rootNode/)", at);
  return head + std::string(tool) + R"(","on":")" + std::string(on) + R"(","moves":)" + std::to_string(moves) + "}}";
}

// The path of a category's face part, as a script names it.
std::string facePart(const game::MakeUpCategory& row) {
  return "Girl" + std::to_string(row.girl + 1) + "/Girl1/" + std::string(game::kFaceChain) + "/" +
         std::string(row.part);
}

class MakeUpPlay : public InProcessGame {
 protected:
  scenario::Trace run(std::vector<std::string> script, double seconds,
                      std::function<void(double)> everyFrame = {}) {
    return play({.firstScene = &game::GamePlaySceneMakeUp::createScene,
                 .script = std::move(script),
                 .seconds = seconds,
                 .everyFrame = bigBannerClosedAt(0.5, std::move(everyFrame)),
                 .phoneFlow = true});
  }

  static game::GamePlaySceneMakeUp* scene() {
    engine::Scene* running = engine::Director::instance().runningScene();
    if (!running || running->children().empty()) return nullptr;
    return dynamic_cast<game::GamePlaySceneMakeUp*>(running->children().front().get());
  }
  // A face part of girl g by its path below the face bone.
  static engine::Sprite* part(int girl, std::string_view path) {
    engine::Node* node = engine::findNode(scene(), "Girl" + std::to_string(girl + 1));
    const std::string full = "Girl1/" + std::string(game::kFaceChain) + "/" + std::string(path);
    return engine::nodeAs<engine::Sprite>(node ? node->childAtPath(full) : nullptr);
  }
  static std::string upperLip(int girl, int item) {
    return "MakeUp/lipgirl" + std::to_string(girl + 1) + "/" + std::to_string(item + 1) + ".png";
  }
  std::size_t sentTimes(std::string_view name) const {
    const std::string text = R"({"calling_method_name":")" + std::string(name) + R"("})";
    return std::count(sent.begin(), sent.end(), text);
  }
};

// Girl 1 and her panel come in 1 s after entry; her categories answer from 2.5 s.
TEST_F(MakeUpPlay, TheIntroductionBringsGirlOneAndThenHerCategories) {
  const scenario::Trace trace = run({tap(2.3, "btn1"), tap(2.7, "btn1")}, 3.0);
  EXPECT_NEAR(firstTime(trace, "anim", "name", "GirlComing"), 1.0, 0.04) << trace.dump();
  EXPECT_NEAR(firstTime(trace, "sound", "file", "sounds/dressUpstart.mp3"), 1.0, 0.04);
  EXPECT_TRUE(sameTimes(timesOf(trace, "sound", "file", "sounds/selection.mp3"), {2.7}));
}

// One pick of every category: opened on the girl's stage, paged forward, an
// item picked and, with a tool, rubbed in to the end.
struct Pick {
  int category;
  int pages;  // presses of the next-page button after opening
  int slot;
};

class CategoryPicks : public MakeUpPlay, public ::testing::WithParamInterface<Pick> {};

// Appends the lines of a pick from time t on (the girl of its category on
// stage, the grid on page, which the pick's paging moves on); returns when the
// flight lands, and moves t past the rub.
double apply(std::vector<std::string>& script, double& t, int& page, const Pick& pick) {
  const game::MakeUpCategory& row = kCategories[pick.category];
  script.push_back(tap(t, row.button));
  for (int i = 0; i < pick.pages; ++i) script.push_back(tap(t += 0.2, "girdbtn1"));
  page = (page + pick.pages) % game::kPageCount;
  script.push_back(tap(t += 0.3, thumb(page * game::kItemsPerPage + pick.slot)));
  const double landing = t + 0.7;
  t += 1.2;
  if (!row.tool.empty()) {
    script.push_back(rub(t, row.tool, kFullRub, facePart(row)));
    t += (kFullRub + 12) / 30.0;
  }
  return landing;
}

// The pictures given to face parts, as "node file", in order.
std::vector<std::string> swaps(const scenario::Trace& trace) {
  std::vector<std::string> out;
  for (const scenario::Event* e : trace.all("texture")) out.push_back(e->str("node") + " " + e->str("file"));
  return out;
}

TEST_P(CategoryPicks, TheFacePartEndsFullyShowingThePickedItem) {
  const Pick pick = GetParam();
  const game::MakeUpCategory& row = kCategories[pick.category];
  const int item = pick.pages % game::kPageCount * game::kItemsPerPage + pick.slot;
  std::vector<std::string> script;
  double t = 2.6;
  if (row.girl == 1) {
    script.push_back(tap(t, "GirlBtn2"));
    t += 2.2;
  }
  int page = 0;
  const double landing = apply(script, t, page, pick);
  const scenario::Trace trace = run(script, t + 1);

  const std::string picture = game::itemPicture(pick.category, item);
  EXPECT_NEAR(firstTime(trace, "sound", "file", "sounds/DressUpselection.mp3"), landing, 0.05) << trace.dump();
  const std::string name(row.part.substr(row.part.rfind('/') + 1));
  std::vector<std::string> expected = {name + " " + picture};
  if (!row.upperLipFolder.empty()) expected.push_back("lips1 " + upperLip(row.girl, item));
  EXPECT_EQ(swaps(trace), expected);
  engine::Sprite* target = engine::nodeAs<engine::Sprite>(scene()->targetPart(pick.category));
  ASSERT_TRUE(target);
  EXPECT_EQ(target->imageName(), picture);
  EXPECT_EQ(target->opacity(), 255);
  EXPECT_TRUE(target->isVisible());
  // Tools and face parts share names ("lashes", "sticker"): the part stays on the face.
  const engine::Vec2 onFace = target->parent()->convertToWorldSpace(target->position());
  EXPECT_TRUE((engine::Rect{{300, 150}, {360, 330}}.contains(onFace))) << onFace.x << ", " << onFace.y;
  if (row.tool.empty()) {
    EXPECT_TRUE(timesOf(trace, "sound", "file", "sounds/MakeUp/rub.mp3").empty());
    return;
  }
  EXPECT_EQ(timesOf(trace, "sound", "file", std::string(row.completionSound)).size(), 1u);
  EXPECT_EQ(timesOf(trace, "sound", "file", "sounds/MakeUp/rub.mp3").size(), 1u);
  if (!row.upperLipFolder.empty()) {
    EXPECT_EQ(part(row.girl, game::kUpperLip)->opacity(), 255);
    EXPECT_EQ(part(row.girl, game::kBareLip)->opacity(), 0);
    EXPECT_EQ(part(row.girl, game::kBareUpperLip)->opacity(), 0);
    const int other = 1 - row.girl;
    EXPECT_EQ(part(other, "lipsBone/lips")->opacity(), 0) << "the other girl's lips changed";
    EXPECT_EQ(part(other, game::kBareLip)->opacity(), 255);
  }
}

// Pages wrap: three presses from page 0 reach page 3, four come back to page 0.
INSTANTIATE_TEST_SUITE_P(MakeUp, CategoryPicks,
                         ::testing::Values(Pick{0, 0, 0}, Pick{1, 1, 2}, Pick{2, 2, 1}, Pick{3, 3, 2},
                                           Pick{4, 1, 0}, Pick{5, 4, 1}, Pick{6, 2, 2}, Pick{7, 3, 0}),
                         [](const ::testing::TestParamInfo<Pick>& info) {
                           return "category" + std::to_string(info.param.category);
                         });

// Both panels put their buttons at the same places, so only the girl on stage
// may answer there: btn5 opens girl 2's lips, not girl 1's lashes.
TEST_F(MakeUpPlay, ASwitchHoldsTouchesForTwoSecondsAndOnlyTheGirlOnStageAnswers) {
  const scenario::Trace trace =
      run({tap(2.3, "GirlBtn2"), tap(2.6, "GirlBtn2"), tap(3.0, "btn5"), tap(4.7, "btn5"), tap(4.8, "btn1"),
           tap(5.0, thumb(0)), tap(5.2, "GirlBtn2"), tap(5.8, "GirlBtn1")},
          6.4);
  EXPECT_TRUE(sameTimes(timesOf(trace, "sound", "file", "sounds/selection.mp3"), {2.6, 4.7, 5.8})) << trace.dump();
  EXPECT_TRUE(sameTimes(timesOf(trace, "anim", "name", "GirlOut"), {2.6, 5.8}));
  EXPECT_TRUE(sameTimes(timesOf(trace, "anim", "name", "ButtonOut"), {2.6, 5.8}));
  EXPECT_EQ(engine::nodeAs<engine::Sprite>(scene()->targetPart(4))->imageName(), game::itemPicture(4, 0));
  EXPECT_EQ(scene()->onStage(), 0);
  EXPECT_FALSE(scene()->gridNode()->isVisible()) << "the switch left the grid open";
}

// A girl switch closes the grid; closed, its thumbnails and paging buttons do
// not answer: no item lands, and the next category opens on the first page.
TEST_F(MakeUpPlay, AClosedGridCannotBePickedOrPaged) {
  const scenario::Trace trace =
      run({tap(2.6, "btn2"), tap(2.8, "GirlBtn2"), tap(5.0, thumb(0)), tap(5.2, "girdbtn1"), tap(5.4, "btn6")}, 6.0);
  EXPECT_TRUE(timesOf(trace, "sound", "file", "sounds/DressUpselection.mp3").empty()) << trace.dump();
  EXPECT_EQ(scene()->targetPart(1)->opacity(), 255);
  EXPECT_TRUE(swaps(trace).empty());
  const engine::Node* first = scene()->hintTarget().node;
  ASSERT_TRUE(first);
  EXPECT_EQ(first->name(), thumb(0));
}

// The grid stays open after an item flies, so the next item is one tap away,
// even while the first still flies; each lands in turn with its own item, and
// the lipstick then rubs in the last one. The screenshot shows the grid still
// open beside the lips of the second item; the big banner is closed by its
// cross, as a player closes it.
TEST_F(MakeUpPlay, TwoItemsTappedFromOneOpenGridLandInTurn) {
  const game::MakeUpCategory& lips = kCategories[2];
  const scenario::Trace trace = play({.firstScene = &game::GamePlaySceneMakeUp::createScene,
                                      .script = {tap(8.2, "cross"), tap(10.2, "btn3"), tap(10.4, thumb(0)),
                                                 tap(10.7, thumb(1)), screenshot(11.8, "makeup-grid-open.png"),
                                                 rub(12.1, lips.tool, kFullRub, facePart(lips))},
                                      .seconds = 21,
                                      .phoneFlow = true});
  EXPECT_TRUE(sameTimes(timesOf(trace, "sound", "file", "sounds/DressUpselection.mp3"), {11.1, 11.4}))
      << trace.dump();
  EXPECT_EQ(swaps(trace), (std::vector<std::string>{"lips " + game::itemPicture(2, 0), "lips1 " + upperLip(0, 0),
                                                    "lips " + game::itemPicture(2, 1), "lips1 " + upperLip(0, 1)}));
  EXPECT_TRUE(scene()->gridNode()->isVisible());
  const auto* target = engine::nodeAs<engine::Sprite>(scene()->targetPart(2));
  EXPECT_EQ(target->imageName(), game::itemPicture(2, 1));
  EXPECT_EQ(target->opacity(), 255);
  EXPECT_EQ(timesOf(trace, "sound", "file", "sounds/completion.mp3").size(), 1u);
  EXPECT_EQ(game::look::keptItem(2), 1);
  checkScreenshots(trace, {"makeup-grid-open.png"});
}

// The category and item of a pick are the ones that land, even when another
// category opens during the flight.
TEST_F(MakeUpPlay, AFlightLandsWhereItsPickWasMade) {
  const scenario::Trace trace = run({tap(2.6, "btn1"), tap(2.8, thumb(2)), tap(3.0, "btn4"), tap(3.2, "girdbtn1")}, 4.0);
  EXPECT_EQ(swaps(trace), std::vector<std::string>{"lashes " + game::itemPicture(0, 2)}) << trace.dump();
}

// Opening a category parks every tool and no earlier tool can be taken up: a
// rub from where the mascara waited changes nothing.
TEST_F(MakeUpPlay, OpeningACategoryPutsTheReadyToolAway) {
  const game::MakeUpCategory& lashes = kCategories[0];
  const scenario::Trace trace = run({tap(2.6, "btn1"), tap(2.8, thumb(0)), tap(4.0, "btn3"), rub(4.6, lashes.tool, 40)},
                                    6.5);
  EXPECT_EQ(scene()->targetPart(0)->opacity(), 0) << trace.dump();
  EXPECT_TRUE(timesOf(trace, "sound", "file", "sounds/MakeUp/rub.mp3").empty());
}

// A tool let go part way goes back to its ready place and pulses again; the
// colour keeps what it reached, and rubbing on takes it from there to the end.
TEST_F(MakeUpPlay, ARubLetGoPartWayGoesOnFromWhereItStopped) {
  const game::MakeUpCategory& shade = kCategories[3];
  int reached = -1;
  engine::Vec2 restedAt;
  double pulse = 1;
  const scenario::Trace trace = run(
      {tap(2.6, "btn4"), tap(2.8, thumb(1)), rub(4.0, shade.tool, 60), rub(8.0, shade.tool, kFullRub)}, 17.0,
      [&](double now) {
        if (now < 7.0 || now > 7.95) return;
        reached = scene()->targetPart(3)->opacity();
        engine::Node* tool = engine::findNode(scene(), "rootNode")->getChildByName(shade.tool);
        restedAt = tool->position();
        pulse = std::max(pulse, tool->scale());
      });
  EXPECT_GT(reached, 40) << trace.dump();
  EXPECT_LT(reached, 80);
  EXPECT_NEAR(restedAt.x, shade.toolReady.x, 0.01);
  EXPECT_NEAR(restedAt.y, shade.toolReady.y, 0.01);
  EXPECT_GT(pulse, 1.05) << "the let-go tool does not pulse";
  EXPECT_EQ(scene()->targetPart(3)->opacity(), 255);
  EXPECT_EQ(timesOf(trace, "sound", "file", "sounds/completion.mp3").size(), 1u);
  EXPECT_EQ(timesOf(trace, "sound", "file", "sounds/MakeUp/rub.mp3").size(), 2u);
}

// Two categories' items in flight at once: the later landing's tool comes up
// and the earlier one parks, so no tool waits where no touch takes it.
TEST_F(MakeUpPlay, OfTwoItemsInFlightTheLaterOnesToolIsTheOneThatWaits) {
  const game::MakeUpCategory& lashes = kCategories[0];
  const game::MakeUpCategory& lips = kCategories[2];
  const scenario::Trace trace = run({tap(2.6, "btn1"), tap(2.8, thumb(0)), tap(3.0, "btn3"), tap(3.2, thumb(0))}, 5.0);
  // Both land, the second category opened before the first item landed.
  const std::vector<double> landings = timesOf(trace, "sound", "file", "sounds/DressUpselection.mp3");
  ASSERT_EQ(landings.size(), 2u) << trace.dump();
  ASSERT_LT(timesOf(trace, "sound", "file", "sounds/selection.mp3").back(), landings.front());
  engine::Node* root = engine::findNode(scene(), "rootNode");
  const engine::Vec2 lashesAt = root->getChildByName(lashes.tool)->position();
  const engine::Vec2 lipstickAt = root->getChildByName(lips.tool)->position();
  EXPECT_NEAR(lashesAt.y, game::makeup::parkingPlace(lashes.tool).y, 0.01) << trace.dump();
  EXPECT_NEAR(lipstickAt.x, lips.toolReady.x, 0.01);
  EXPECT_NEAR(lipstickAt.y, lips.toolReady.y, 0.01);
}

// The pointing hand shows the face while a tool is held, and goes with a tool
// let go before it reached the face.
TEST_F(MakeUpPlay, AToolLetGoAwayFromTheFaceTakesThePointingHandWithIt) {
  bool shownWhileHeld = false;
  bool shownAfter = false;
  const scenario::Trace trace =
      run({tap(2.6, "btn4"), tap(2.8, thumb(1)), rub(4.0, kCategories[3].tool, 20, "homeButton")}, 6.0, [&](double now) {
        const engine::Node* hand = engine::findNode(scene(), "handPointer");
        if (!hand) return;
        if (now > 4.1 && now < 4.3) shownWhileHeld = shownWhileHeld || hand->isVisible();
        if (now > 5.0) shownAfter = shownAfter || hand->isVisible();
      });
  EXPECT_TRUE(shownWhileHeld) << trace.dump();
  EXPECT_FALSE(shownAfter) << "the pointing hand stayed after the let-go";
  EXPECT_TRUE(timesOf(trace, "sound", "file", "sounds/MakeUp/rub.mp3").empty()) << "the tool reached the face";
}

// A finished eye shadow stays on while the next one is picked and flies, and
// gives way only when it lands; opening another category keeps it too.
TEST_F(MakeUpPlay, AFinishedPartKeepsItsItemUntilTheNewOneLands) {
  const game::MakeUpCategory& shade = kCategories[3];
  int lowestBeforeLanding = 256;
  const scenario::Trace trace = run({tap(2.6, "btn4"), tap(2.8, thumb(1)), rub(4.0, shade.tool, kFullRub),
                                     tap(14.0, "btn1"), tap(14.5, "btn4"), tap(15.0, thumb(2))},
                                    15.8, [&](double now) {
                                      if (now < 13.0 || now > 15.3) return;
                                      lowestBeforeLanding =
                                          std::min(lowestBeforeLanding, int(scene()->targetPart(3)->opacity()));
                                    });
  EXPECT_EQ(lowestBeforeLanding, 255) << trace.dump();
}

// After the interstitial's loading screen, which covers the scene until 6 s.
TEST_F(MakeUpPlay, TheCameraSavesThePhotoWithoutTheControlsAndBringsThemBack) {
  const scenario::Trace trace = run({tap(6.3, "btn3"), tap(6.6, "cameraButton"), screenshot(7.2, "after.png")}, 7.6);
  const std::vector<const scenario::Event*> captures = trace.all("capture");
  ASSERT_EQ(captures.size(), 2u) << trace.dump();
  EXPECT_TRUE(captures[0]->boolean("ok"));
  EXPECT_EQ(sentTimes("savePhoto"), 1u);
  EXPECT_FALSE(scene()->gridNode()->isVisible()) << "the grid came back after the photo";
  for (const char* name : {"homeButton", "nextButton", "cameraButton", "GirlBtn1", "button1"}) {
    EXPECT_TRUE(engine::findNode(scene(), name)->isVisible()) << name;
  }
  const std::optional<engine::Image> photo = engine::loadImage((dataDir() / game::kPhotoFile).string());
  const std::optional<engine::Image> after = engine::loadImage(captures[1]->str("path"));
  ASSERT_TRUE(photo && after);
  // The home button's centre: in the later screenshot, not in the photo.
  const std::uint8_t* inPhoto = photo->pixel(46, 640 - 65);
  const std::uint8_t* shown = after->pixel(46, 640 - 65);
  EXPECT_FALSE(std::equal(inPhoto, inPhoto + 3, shown)) << "the home button is in the photo";
}

// Two photos of the same moment: the first while the idle hint's hand points,
// the second a little later, with the hand away. Where the hand stood they
// are the same picture.
TEST_F(MakeUpPlay, APhotoTakenWhileTheHintPointsHoldsNoHand) {
  // The hand's box in the picture's pixels (y down), on the frames it shows.
  struct Box {
    int left = 960, top = 640, right = 0, bottom = 0;
  } box;
  double shownUntil = -1;
  const std::vector<std::string> script = {R"({"after":{"ev":"hint"},"wait":0.4,"tap":"cameraButton"})",
                                           R"({"wait":3.2,"tap":"cameraButton"})", R"({"wait":0.5,"quit":true})"};
  const scenario::Trace trace = run(script, 30, [&](double now) {
    const engine::Node* hand = scene() ? engine::findNode(scene(), "hintHand") : nullptr;
    if (!hand || !hand->isVisible() || !hand->parent()) return;
    shownUntil = now;
    const engine::Rect r = hand->boundingBox();
    for (const engine::Vec2 corner : {r.origin, engine::Vec2{r.maxX(), r.maxY()}}) {
      const engine::Vec2 at = hand->parent()->convertToWorldSpace(corner);
      box.left = std::min(box.left, std::max(0, int(at.x)));
      box.right = std::max(box.right, std::min(960, int(at.x)));
      box.top = std::min(box.top, std::max(0, 640 - int(at.y)));
      box.bottom = std::max(box.bottom, std::min(640, 640 - int(at.y)));
    }
  });
  ASSERT_EQ(exitStatus(), 0) << trace.dump();
  const std::vector<const scenario::Event*> captures = trace.all("capture");
  ASSERT_EQ(captures.size(), 2u) << trace.dump();
  ASSERT_EQ(trace.all("hint").size(), 1u) << trace.dump();
  EXPECT_GT(shownUntil, captures[0]->t() - 0.1) << "the hand was not up when the camera was tapped";
  ASSERT_GT(box.right - box.left, 20) << trace.dump();
  ASSERT_GT(box.bottom - box.top, 20) << trace.dump();
  // The album keeps both, the newest first.
  const std::vector<std::string> album = game::photoAlbum::photos();
  ASSERT_EQ(album.size(), 2u);
  const std::optional<engine::Image> withHint = engine::loadImage(album[1]);
  const std::optional<engine::Image> without = engine::loadImage(album[0]);
  ASSERT_TRUE(withHint && without);
  ASSERT_EQ(withHint->width, 960);
  ASSERT_EQ(without->width, 960);
  int differing = 0;
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      const std::uint8_t* p = withHint->pixel(x, y);
      const std::uint8_t* q = without->pixel(x, y);
      for (int c = 0; c < 3; ++c) {
        if (std::abs(int(p[c]) - int(q[c])) > 12) {
          ++differing;
          break;
        }
      }
    }
  }
  EXPECT_EQ(differing, 0) << "pixels of the hand's box that differ between the photos, of "
                          << (box.right - box.left) * (box.bottom - box.top);
}

// For docs/screenshots: the grid open on the lip colours, a lipstick rubbing,
// each girl made up, and the photo that the camera saved of girl 2. The big
// banner is closed by its cross, as a player closes it.
TEST_F(MakeUpPlay, Screenshots) {
  std::vector<std::string> script = {tap(8.2, "cross"), tap(10.2, "btn3"), tap(10.5, "girdbtn1"),
                                     screenshot(10.9, "makeup-grid.png"), tap(11.1, thumb(4)),
                                     rub(12.4, "lipstick", 60, facePart(kCategories[2])),
                                     screenshot(13.9, "makeup-rubbing.png"),
                                     rub(15.5, "lipstick", kFullRub, facePart(kCategories[2]))};
  double t = 24.5;
  int page = 1;
  for (const Pick& pick : {Pick{0, 1, 2}, Pick{1, 1, 1}, Pick{3, 2, 0}}) apply(script, t, page, pick);
  script.push_back(screenshot(t += 1, "makeup-girl1.png"));
  script.push_back(tap(t += 0.5, "GirlBtn2"));
  t += 2.2;
  for (const Pick& pick : {Pick{4, 3, 1}, Pick{5, 0, 0}, Pick{6, 1, 1}, Pick{7, 2, 2}}) apply(script, t, page, pick);
  script.push_back(screenshot(t += 1.5, "makeup-girl2.png"));
  script.push_back(tap(t += 0.5, "cameraButton"));
  const scenario::Trace trace = play({.firstScene = &game::GamePlaySceneMakeUp::createScene,
                                      .script = script,
                                      .seconds = t + 1,
                                      .phoneFlow = true});
  checkScreenshots(trace, {"makeup-grid.png", "makeup-rubbing.png", "makeup-girl1.png", "makeup-girl2.png",
                           game::kPhotoFile});
  EXPECT_TRUE(oneClickPerTap(trace)) << trace.dump();
  if (std::getenv("GLIMMORA_UPDATE_SCREENSHOTS")) {
    std::filesystem::rename(std::filesystem::path(GLIMMORA_DOCS_DIR) / "screenshots" / game::kPhotoFile,
                            std::filesystem::path(GLIMMORA_DOCS_DIR) / "screenshots" / "makeup-photo.png");
  }
}

// In the binary, on a fresh installation: from the menu through the selection
// scene's make-up card, a lip colour rubbed in, a photo, and next to the dress-up.
TEST(MakeUpScenario, TheThirdCardLeadsToTheMakeUpAndNextToTheDressUp) {
  const scenario::Result run = scenario::play(
      {.script = {tap(4.5, "cookiesOkButton"), tap(5.0, "play"), kBannerCross, R"({"wait":1.8,"tap":"select3"})",
                  R"({"after":{"ev":"scene","name":"GamePlaySceneMakeUp"},"tap":[480,600]})", kBannerCross,
                  R"({"after":{"ev":"anim","name":"buttonIn"},"tap":"btn3"})", R"({"wait":0.3,"tap":"thumb2"})",
                  R"({"wait":1.0,"rub":{"from":"rootNode/lipstick","on":"lipsBone/lips","moves":120}})",
                  R"({"after":{"ev":"sound","file":"sounds/completion.mp3"},"wait":0.5,"tap":"cameraButton"})",
                  R"({"after":{"ev":"bridge.out","text":"{\"calling_method_name\":\"savePhoto\"}"},"tap":"nextButton"})",
                  R"({"after":{"ev":"scene","name":"GamePlaySceneDressUp"},"wait":0.5,"quit":true})"},
       .seconds = 0,
       .args = {"--phone-flow"}});
  ASSERT_EQ(run.status, 0) << run.err << run.trace.dump();
  const scenario::Trace& trace = run.trace;
  EXPECT_EQ(sceneNames(trace), (std::vector<std::string>{"Policy", "Splash", "MainMenu", "GamePlaySceneSelection",
                                              "GamePlaySceneMakeUp", "GamePlaySceneDressUp"}))
      << trace.dump();
  const scenario::Event* lips = trace.find("texture", "node", "lips1");
  ASSERT_NE(lips, nullptr);
  EXPECT_EQ(lips->str("file"), "MakeUp/lipgirl1/2.png");
  ASSERT_EQ(trace.all("capture").size(), 1u);
  EXPECT_TRUE(trace.all("capture").front()->boolean("ok"));
}

}  // namespace
