// The dress-up scene, played in this process as its first scene. The big
// banner counts as closed half a second in, so touches count from the scene's
// next poll, 2 s after entry, and its buttons have popped in by 3.3 s.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/nodes/particle_system.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/scene/director.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/foundation/LayerFactory.hpp"
#include "game/foundation/loadAd.hpp"
#include "game/scenes/LevelUp.hpp"
#include "game/scenes/Photo.hpp"
#include "game/scenes/dressup/DressUpCategories.hpp"
#include "game/scenes/dressup/GamePlaySceneDressUp.hpp"
#include "in_process.hpp"
#include "script_lines.hpp"

namespace {

using namespace scenes;

constexpr double kReady = 3.5;
// The three slots of a page in the layer's space, and a point inside the drop
// zone.
constexpr engine::Vec2 kSlots[] = {{790, 433.61}, {790, 310.24}, {790, 184.87}};
constexpr engine::Vec2 kOnGirl{400, 300};
constexpr engine::Vec2 kOffGirl{650, 560};
constexpr int kDragMoves = 12;

std::string drag(double at, engine::Vec2 from, engine::Vec2 to, int moves = kDragMoves) {
  char line[160];
  std::snprintf(line, sizeof line, R"({"at":%.3f,"drag":{"path":[[%g,%g],[%g,%g]],"moves":%d}})", at, from.x, from.y,
                to.x, to.y, moves);
  return line;
}

// The frame on which a straight drag that starts at `at` from `from` first
// reaches x <= 550, the right edge of the drop zone: one move a frame after
// the touch down.
double entersZone(double at, engine::Vec2 from, engine::Vec2 to) {
  for (int move = 1; move <= kDragMoves; ++move) {
    if (from.x + (to.x - from.x) * move / kDragMoves <= 550) return at + move / 30.0;
  }
  return -1;
}

class DressUp : public InProcessGame {
 protected:
  scenario::Trace dress(std::vector<std::string> script, double seconds) {
    return play({.firstScene = &game::GamePlaySceneDressUp::createScene,
                 .script = std::move(script),
                 .seconds = seconds,
                 .everyFrame = bigBannerClosedAt(0.5),
                 .phoneFlow = true});
  }

  static engine::Node* scene() { return engine::Director::instance().runningScene(); }
  static engine::Node* node(std::string_view name) { return engine::findNode(scene(), name); }
  static bool shown(std::string_view name) {
    for (const engine::Node* n = node(name); n; n = n->parent()) {
      if (!n->isVisible()) return false;
    }
    return true;
  }
  // A part of a girl's rig by its chain of child names.
  static const engine::Sprite* part(int girl, std::string_view chain) {
    engine::Node* n = node(girl == 0 ? "girl1" : "girl2");
    return dynamic_cast<const engine::Sprite*>(n ? n->childAtPath(chain) : nullptr);
  }
  static std::vector<double> hops(const scenario::Trace& trace, int girl) {
    std::vector<double> times;
    for (const scenario::Event* e : trace.all("anim")) {
      if (e->str("name") == "anim" && e->str("file") == "DressUpG1_" + std::to_string(girl + 1) + ".csb")
        times.push_back(e->t());
    }
    return times;
  }
  static std::vector<double> gate(const scenario::Trace& trace, bool open, double from) {
    std::vector<double> times;
    for (const scenario::Event* e : trace.all("set")) {
      if (e->str("key") == "touchState" && e->boolean("value") == open && e->t() >= from) times.push_back(e->t());
    }
    return times;
  }
};

// Every category: open it, page once, drag the first item of the second page
// (item 4) onto the girl. Girl 2's categories come after a switch.
class DressUpCategory : public DressUp, public ::testing::WithParamInterface<int> {};

std::string lastName(std::string_view chain) { return std::string(chain.substr(chain.rfind('/') + 1)); }

TEST_P(DressUpCategory, ADroppedItemFliesOnAndChangesEveryPartOfIt) {
  const int c = GetParam();
  const game::dressup::DressUpCategory& row = game::dressup::kDressUpCategories[c];
  // Girl 1's first line taps the bar behind the buttons, which does nothing,
  // so that both girls' scripts keep the same timing.
  const std::string open = R"({"wait":1.0,"tap":")" + std::string(row.button) + R"("})";
  std::vector<std::string> script = {row.girl == 1 ? tap(kReady, "select1") : tap(kReady - 1, "btnGrid"), open,
                                     R"({"wait":0.3,"tap":"up"})",
                                     R"({"wait":0.3,"drag":{"from":"thumb4","to":"rect","moves":12}})"};
  const scenario::Trace trace = dress(script, kReady + 3.6);
  EXPECT_TRUE(oneClickPerTap(trace)) << trace.dump();

  // The pick, then the finger crosses the zone's edge on the eighth move.
  const double picked = firstTime(trace, "sound", "file", "MakeUp/selection1.mp3");
  ASSERT_GT(picked, 0) << trace.dump();
  const double landed = picked + 8 / 30.0 + 0.4;
  EXPECT_TRUE(sameTimes(hops(trace, row.girl), {landed})) << trace.dump();
  EXPECT_TRUE(sameTimes(timesOf(trace, "sound", "file", "sounds/tool/apply.mp3"), {landed}));
  EXPECT_TRUE(sameTimes(timesOf(trace, "sound", "file", "sounds/completion.mp3"), {landed + 0.5}));
  EXPECT_EQ(trace
                .where([](const scenario::Event& e) {
                  return e.kind() == "sound" && e.str("file").starts_with("sounds/expressions/speaking/");
                })
                .size(),
            1u);

  std::vector<game::dressup::DressUpPart> parts = {row.target};
  parts.insert(parts.end(), row.extras.begin(), row.extras.end());
  const std::string picture = "4.png";
  for (const game::dressup::DressUpPart& changed : parts) {
    const std::string file = std::string(changed.folder) + picture;
    EXPECT_TRUE(sameTimes(timesOf(trace, "texture", "file", file), {landed})) << file;
    const scenario::Event* swap = trace.find("texture", "file", file);
    if (swap) {
      EXPECT_EQ(swap->str("node"), lastName(changed.chain));
    }
    const engine::Sprite* sprite = part(row.girl, changed.chain);
    ASSERT_NE(sprite, nullptr) << changed.chain;
    EXPECT_TRUE(sprite->isVisible()) << changed.chain;
    EXPECT_GT(sprite->contentSize().width, 0) << file << " loaded";
  }
  EXPECT_FALSE(shown("selecItem")) << "the picture in the hand has landed";
  EXPECT_TRUE(shown("grid")) << "the grid stays open for the next item";
  EXPECT_FALSE(shown("handP" + std::to_string(c)));
}

INSTANTIATE_TEST_SUITE_P(DressUp, DressUpCategory, ::testing::Range(0, game::dressup::kCategoryCount));

TEST_F(DressUp, AnItemLetGoOffTheGirlChangesNothingAndTouchesWaitAQuarterSecond) {
  const double grab = kReady + 0.3;
  const double letGo = grab + (kDragMoves + 1) / 30.0;
  const scenario::Trace trace =
      dress({tap(kReady, "btn2"), drag(grab, kSlots[1], kOffGirl), tap(letGo + 0.1, "btn2"), tap(letGo + 0.4, "btn2")},
            letGo + 0.8);
  EXPECT_TRUE(sameTimes(gate(trace, false, kReady), {letGo})) << trace.dump();
  EXPECT_TRUE(sameTimes(gate(trace, true, kReady), {letGo + 0.25}));
  EXPECT_TRUE(hops(trace, 0).empty());
  // The category answers again only once the gate has opened; the pick has its own one click.
  EXPECT_TRUE(sameTimes(timesOf(trace, "sound", "file", "sounds/selection.mp3"), {kReady, letGo + 0.4}));
  EXPECT_TRUE(sameTimes(timesOf(trace, "sound", "file", "MakeUp/selection1.mp3"), {grab}));
  EXPECT_EQ(part(0, "centerBone/bodyBone/faceBone/hairBone/cap")->imageName(), "Armatures/girl1/full/cap.png");
  EXPECT_FALSE(part(0, "centerBone/bodyBone/faceBone/hairBone/cap")->isVisible());
  EXPECT_FALSE(shown("selecItem"));
  EXPECT_EQ(node("selecItem")->position().x, 820);
  EXPECT_EQ(node("selecItem")->position().y, 300);
}

// A category tap, and a page tap after it: neither is claimed, so no end of
// touch comes to stop the trail that the touch started.
class DressUpUnclaimed : public DressUp, public ::testing::WithParamInterface<std::vector<const char*>> {};

TEST_P(DressUpUnclaimed, TouchStopsTheTrail) {
  std::vector<std::string> script;
  for (const char* name : GetParam()) script.push_back(tap(kReady + 0.3 * double(script.size()), name));
  dress(script, kReady + 0.8);
  const auto* trail = dynamic_cast<const engine::ParticleSystem*>(node("moveParticle"));
  ASSERT_NE(trail, nullptr);
  EXPECT_FALSE(trail->isActive());
}

INSTANTIATE_TEST_SUITE_P(DressUp, DressUpUnclaimed,
                         ::testing::Values(std::vector<const char*>{"btn1"}, std::vector<const char*>{"btn1", "up"}));

// Taps alone dress the girl: a tap on a thumbnail puts the item on as a drop
// does (its flight, sound and hop), the grid stays open, and a second tap puts
// on another item of it. Every tap clicks once.
TEST_F(DressUp, TapsAloneDressTheGirlFromOneOpenGrid) {
  const scenario::Trace trace =
      dress({tap(kReady, "btn1"), tap(kReady + 0.5, "thumb1"), tap(kReady + 1.5, "thumb2")}, kReady + 3);
  EXPECT_EQ(part(0, "centerBone/bodyBone/shirtBone/shirt")->imageName(), "DressUp/item_0/2.png") << trace.dump();
  EXPECT_EQ(hops(trace, 0).size(), 2u);
  EXPECT_EQ(timesOf(trace, "sound", "file", "sounds/tool/apply.mp3").size(), 2u);
  EXPECT_EQ(timesOf(trace, "sound", "file", "sounds/selection.mp3").size(), 1u) << "the category's click";
  EXPECT_EQ(timesOf(trace, "sound", "file", "MakeUp/selection1.mp3").size(), 2u) << "one click a pick";
}

TEST_F(DressUp, NoNewPickUntilTheFlyingItemHasLanded) {
  const double grab = kReady + 0.3;
  const double dropped = entersZone(grab, kSlots[0], kOnGirl);
  const double regrab = grab + (kDragMoves + 2) / 30.0;
  const double second = regrab + 2 / 30.0;
  ASSERT_LT(second, dropped + 0.35) << "the second pick must come during the flight";
  const scenario::Trace trace = dress(
      {tap(kReady, "btn1"), drag(grab, kSlots[0], kOnGirl), tap(regrab, "btn1"), drag(second, kSlots[1], kOnGirl)},
      regrab + 2);
  EXPECT_TRUE(sameTimes(hops(trace, 0), {dropped + 0.4})) << trace.dump();
  EXPECT_EQ(part(0, "centerBone/bodyBone/shirtBone/shirt")->imageName(), "DressUp/item_0/1.png");
}

TEST_F(DressUp, PagingAnswersOnlyWhileTheGridIsOpenAndACategoryReopensItsLastPage) {
  const engine::Vec2 up{790, 532};
  const scenario::Trace trace =
      dress({tapAt(kReady, up.x, up.y), tap(kReady + 0.3, "btn3"), tapAt(kReady + 0.6, up.x, up.y),
             tapAt(kReady + 0.9, up.x, up.y), drag(kReady + 1.2, kSlots[2], kOnGirl), tap(kReady + 2.5, "btn3")},
            kReady + 2.8);
  // Pages 0, 1, 2: the item in the third slot of page 2 is item 9.
  EXPECT_EQ(part(0, "centerBone/bodyBone/rightSholderBone/rightHandBone/braslet")->imageName(), "DressUp/item_2/9.png")
      << trace.dump();
  EXPECT_TRUE(shown("grid"));
  for (int n = 1; n <= 12; ++n) {
    const bool onPage = n >= 7 && n <= 9;
    int visible = 0;
    for (const engine::Node* thumb : {node("grid")}) {
      for (const engine::Ptr<engine::Node>& child : thumb->children()) {
        if (child->name() == "thumb" + std::to_string(n) && child->isVisible()) ++visible;
      }
    }
    EXPECT_EQ(visible, onPage ? 1 : 0) << "thumb" << n;
  }
}

TEST_F(DressUp, TheSwitchButtonsTakeTurnsThreeSecondsApart) {
  const double first = kReady;
  const scenario::Trace trace =
      dress({tap(first, "select1"), tap(first + 1.0, "select2"), tap(first + 2.0, "select1"),
             tap(first + 3.1, "select1"), tap(first + 3.3, "select2"), tap(first + 4.0, "select2")},
            first + 4.5);
  const std::vector<double> away = timesOf(trace, "anim", "name", "girl1");
  const std::vector<double> back = timesOf(trace, "anim", "name", "girl2");
  EXPECT_TRUE(sameTimes(away, {first})) << trace.dump();
  EXPECT_TRUE(sameTimes(back, {first + 3.3})) << "the second button answers 3 s after the first, and only it";
  EXPECT_TRUE(sameTimes(timesOf(trace, "sound", "file", "sounds/DressUpselection.mp3"), {first, first + 3.3}));
  for (int c = 0; c < game::dressup::kCategoryCount; ++c) {
    EXPECT_EQ(node(game::dressup::kDressUpCategories[c].button)->isVisible(), c < 4)
        << "girl 1 is back with her buttons";
  }
}

TEST_F(DressUp, GirlTwosButtonsComeAtOnceAndGirlOnesStopAnswering) {
  const scenario::Trace trace =
      dress({tap(kReady, "select1"), tapAt(kReady + 0.3, 912, 525), tap(kReady + 0.6, "btn1")}, kReady + 1);
  EXPECT_TRUE(shown("btn5"));
  EXPECT_FALSE(shown("btn1"));
  EXPECT_TRUE(shown("grid")) << "btn5 opened the grid where btn1 was";
  int visible = 0;
  for (const engine::Ptr<engine::Node>& child : node("grid")->children()) {
    if (child->name().starts_with("thumb") && child->isVisible()) {
      ++visible;
      EXPECT_EQ(dynamic_cast<const engine::Sprite*>(child.get())->imageName().rfind("DressUp/item_4/small/", 0), 0u);
    }
  }
  EXPECT_EQ(visible, 3) << trace.dump();
}

TEST_F(DressUp, ThePhotoLeavesOutTheControlsAndBringsBackEachAsItWas) {
  const scenario::Trace trace =
      dress({tap(kReady, "select1"), tap(kReady + 0.3, "btn6"), tap(kReady + 0.6, "cameraButton")}, kReady + 1);
  const std::vector<const scenario::Event*> captures = trace.all("capture");
  ASSERT_EQ(captures.size(), 1u) << trace.dump();
  EXPECT_TRUE(captures.front()->boolean("ok"));
  EXPECT_EQ(std::filesystem::path(captures.front()->str("path")).filename(), game::kPhotoFile);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), R"({"calling_method_name":"savePhoto"})"), 1);
  EXPECT_TRUE(sameTimes(timesOf(trace, "sound", "file", "sounds/camera.mp3"), {kReady + 0.6}));
  for (int c = 0; c < game::dressup::kCategoryCount; ++c) {
    EXPECT_EQ(node(game::dressup::kDressUpCategories[c].button)->isVisible(), c >= 4) << "only girl 2's buttons";
  }
  for (const char* name : {"grid", "btnGrid", "homeButton", "cameraButton", "soundMenu"})
    EXPECT_TRUE(shown(name)) << name;
  EXPECT_TRUE(shown("nextButton"));
  EXPECT_EQ(node("nextButton")->scale(), 0) << "and never seen";
}

// Girl 1 in a crown, an outfit, rain boots and a bracelet, with the outfits
// open again; girl 2 in a long dress, a necklace, hoops and heels; girl 1 back;
// her photo.
// Both girls come in wearing what they keep from the make-up.
TEST_F(DressUp, ScreenshotOfTheKeptLook) {
  for (const auto& [category, item] : {std::pair{1, 5}, {2, 3}, {3, 4}, {4, 7}, {5, 10}, {6, 2}, {7, 1}, {8, 6}}) {
    game::write(game::keys::lookItem(category), item);
  }
  const scenario::Trace trace = dress({tap(9, "bannerNode/cross"), screenshot(11.5, "dressup-look.png")}, 11.7);
  EXPECT_EQ(trace.all("look").size(), 8u) << trace.dump();
  checkScreenshots(trace, {"dressup-look.png"});
}

TEST_F(DressUp, Screenshots) {
  struct Item {
    const char* button;
    int page;
    int slot;
  };
  std::vector<std::string> script = {tap(9, "bannerNode/cross")};
  double at = 11.5;
  int page = 0;  // every category opens on the page last used
  auto put = [&](const Item& item) {
    script.push_back(tap(at, item.button));
    for (; page != item.page; page = (page + 1) % 4) script.push_back(tap(at += 0.3, "up"));
    script.push_back(drag(at += 0.3, kSlots[item.slot], kOnGirl));
    at += 1.4;
  };
  for (const Item& item : {Item{"btn2", 1, 0}, Item{"btn1", 3, 0}, Item{"btn4", 1, 1}, Item{"btn3", 0, 1}}) put(item);
  script.insert(script.end(), {tap(at, "btn1"), screenshot(at + 0.8, "dressup-grid.png"), tap(at + 1.2, "select1")});
  at += 2.4;
  for (const Item& item : {Item{"btn5", 1, 0}, Item{"btn6", 0, 1}, Item{"btn7", 0, 0}, Item{"btn8", 0, 2}}) put(item);
  at += 1.2;  // the last sparkles fade
  script.insert(script.end(), {screenshot(at, "dressup-girl2.png"), tap(at + 0.3, "select2"),
                               screenshot(at + 1.5, "dressup-girl1.png"), tap(at + 1.8, "cameraButton"),
                               screenshot(at + 2.8, "photo-taken.png")});
  const scenario::Trace trace =
      play({.firstScene = &game::GamePlaySceneDressUp::createScene,
            .script = script,
            .seconds = at + 3.2,
            .phoneFlow = true});
  checkScreenshots(trace,
                   {"dressup-grid.png", "dressup-girl2.png", "dressup-girl1.png", game::kPhotoFile, "photo-taken.png"});
  if (std::getenv("GLIMMORA_UPDATE_SCREENSHOTS")) {
    const std::filesystem::path docs = std::filesystem::path(GLIMMORA_DOCS_DIR) / "screenshots";
    std::filesystem::rename(docs / game::kPhotoFile, docs / "dressup-photo.png");
  }
}

// The level-complete popup of activity Number, put up by a stand-in.
template <int Number>
class PopupHost : public game::loadAd {
 public:
  static engine::Ptr<engine::Scene> createScene() { return game::createSceneWith<PopupHost>(); }
  std::string_view className() const override { return "PopupHost"; }
  bool init() { return true; }
  void onEnterTransitionDidFinish() override {
    loadAd::onEnterTransitionDidFinish();
    engine::Ptr<game::LevelUp> popup = game::LevelUp::createLevelUp(nullptr, this, Number);
    addChild(popup, 20);
    popup->showLevel();
  }
};

struct FromPopup {
  const char* name;
  engine::Ptr<engine::Scene> (*host)();
  const char* button;
};

class DressUpFromPopup : public InProcessGame, public ::testing::WithParamInterface<FromPopup> {};

TEST_P(DressUpFromPopup, OpensTheDressUp) {
  const scenario::Trace trace = play({.firstScene = GetParam().host,
                                      .script = {tap(2.0, std::string("popupRoot/") + GetParam().button)},
                                      .seconds = 2.6});
  const std::vector<const scenario::Event*> scenes = trace.all("scene");
  ASSERT_EQ(scenes.size(), 2u) << trace.dump();
  EXPECT_EQ(scenes[1]->str("name"), "GamePlaySceneDressUp");
}

INSTANTIATE_TEST_SUITE_P(DressUp, DressUpFromPopup,
                         ::testing::Values(FromPopup{"ReplayOfFour", &PopupHost<4>::createScene, "replay"},
                                           FromPopup{"NextOfFour", &PopupHost<4>::createScene, "next"},
                                           FromPopup{"ReplayOfFive", &PopupHost<5>::createScene, "replay"}),
                         [](const ::testing::TestParamInfo<FromPopup>& info) { return std::string(info.param.name); });

// Every item of every category: its thumbnail, its full picture and one for
// each extra part, numbered 1 to 12, each a picture that decodes.
TEST(DressUpPictures, EveryItemHasAllItsPictures) {
  for (const game::dressup::DressUpCategory& row : game::dressup::kDressUpCategories) {
    std::vector<std::string> folders = {std::string(row.target.folder), std::string(row.target.folder) + "small/"};
    for (const game::dressup::DressUpPart& extra : row.extras) folders.emplace_back(extra.folder);
    for (const std::string& folder : folders) {
      for (int n = 1; n <= game::dressup::kItemsPerCategory; ++n) {
        const std::string name = folder + std::to_string(n) + ".png";
        const std::optional<engine::Image> picture = engine::loadImage(std::string(GLIMMORA_ASSET_DIR) + "/" + name);
        EXPECT_TRUE(picture && picture->width > 0 && picture->height > 0) << name;
      }
    }
  }
}

// In the binary, on a fresh installation: from the menu through the selection
// scene's dress-up card, a cap for girl 1, and home to a menu whose play button
// answers (the menu's listeners outlive the dress-up's leaving).
TEST(DressUpScenario, TheFourthCardLeadsToTheDressUpAndHomeBackToAMenuThatPlays) {
  const scenario::Result run = scenario::play(
      {.script = {tap(4.5, "cookiesOkButton"), tap(5.0, "play"), kBannerCross, R"({"wait":1.8,"tap":"select4"})",
                  // A tap the dress-up refuses while its banner is up; the next
                  // line then waits for the dress-up's own banner.
                  R"({"after":{"ev":"scene","name":"GamePlaySceneDressUp"},"tap":[480,600]})", kBannerCross,
                  R"({"after":{"ev":"anim","name":"btnIn"},"wait":1.0,"tap":"btn2"})",
                  R"({"wait":0.3,"drag":{"from":"thumb2","to":"rect","moves":12}})",
                  R"({"after":{"ev":"anim","name":"anim"},"wait":1.0,"tap":"homeButton"})",
                  R"({"after":{"ev":"scene","name":"MainMenu"},"wait":4.0,"tap":"play"})",
                  R"({"after":{"ev":"scene","name":"GamePlaySceneSelection"},"within":3,"wait":0.5,"quit":true})"},
       .seconds = 0,
       .args = {"--phone-flow"}});
  ASSERT_EQ(run.status, 0) << run.err << run.trace.dump();
  const scenario::Trace& trace = run.trace;
  EXPECT_EQ(sceneNames(trace), (std::vector<std::string>{"Policy", "Splash", "MainMenu", "GamePlaySceneSelection",
                                              "GamePlaySceneDressUp", "MainMenu", "GamePlaySceneSelection"}))
      << trace.dump();
  const scenario::Event* cap = trace.find("texture", "node", "cap");
  ASSERT_NE(cap, nullptr);
  EXPECT_EQ(cap->str("file"), "DressUp/item_1/2.png");
  const scenario::Event* pointer = trace.find("set", "key", "HandPointerPosition");
  ASSERT_NE(pointer, nullptr);
  EXPECT_EQ(pointer->number("value"), 2);
  EXPECT_EQ(trace.find("log", "text", "activity 4 is not available"), nullptr);
}

}  // namespace
