// The photo procedure, on a stand-in for the activities with a camera button:
// a background, the camera and home buttons, a hint that stays away after the
// photo, and the sound button.
#include "game/foundation/Hits.hpp"
#include "game/scenes/Photo.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/event/event_dispatcher.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/nodes/menu.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/director.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/foundation/LayerFactory.hpp"
#include "game/foundation/loadAd.hpp"
#include "game/promotion/PopupParts.hpp"
#include "game/scenes/SceneFurniture.hpp"
#include "game/foundation/SceneParts.hpp"
#include "game/scenes/album/PhotoAlbum.hpp"
#include "in_process.hpp"
#include "script_lines.hpp"

namespace {

using namespace scenes;

constexpr const char* kFirstLook = "promotion/Adloading/bg.png";
constexpr const char* kSecondLook = "promotion/loading/bg.png";
constexpr engine::Vec2 kCamera{100, 540};

class CameraStandIn : public game::loadAd {
 public:
  static engine::Ptr<engine::Scene> createScene() { return game::createSceneWith<CameraStandIn>(); }
  std::string_view className() const override { return "CameraStandIn"; }

  bool init() {
    background = game::addSprite(*this, {kFirstLook, "background", {480, 320}, 0});
    camera = game::addSprite(*this, {"camera.png", "cameraButton", kCamera, 1});
    home = game::addSprite(*this, {"home.png", "homeButton", {180, 540}, 1});
    hint = game::addSprite(*this, {"hand-XS.png", "hint", {300, 540}, 1});
    game::listenToTouches(this, [this](const engine::Touch& touch) {
      ++touchesHeard;
      if (!isSceneTouchEnable() || !game::isInside(camera.get(), touch)) return false;
      game::takePhoto(*this, {{camera.get()}, {home.get()}, {hint.get(), false}},
                      [this](bool) { background->setImage(kSecondLook); });
      // As if the back key came while the photo was being written.
      if (backDuringPhoto) {
        engine::Director::instance().eventDispatcher().keyPressed(engine::KeyCode::Back);
        engine::Director::instance().eventDispatcher().keyReleased(engine::KeyCode::Back);
      }
      return false;
    });
    return true;
  }
  void onEnter() override {
    addSoundButton(35, 35, this);
    game::addExitDialog(*this);
    loadAd::onEnter();
  }

  engine::Weak<engine::Sprite> background, camera, home, hint;
  int touchesHeard = 0;
  static inline bool backDuringPhoto = false;
};

class PhotoTest : public InProcessGame {
 protected:
  CameraStandIn* cameraScene() const {
    return dynamic_cast<CameraStandIn*>(engine::Director::instance().runningScene()->children().front().get());
  }
  std::size_t photosSent() const {
    return std::count(sent.begin(), sent.end(), R"({"calling_method_name":"savePhoto"})");
  }
  static engine::Image picture(const std::string& path) {
    std::optional<engine::Image> image = engine::loadImage(path);
    EXPECT_TRUE(image) << path;
    return image ? *image : engine::Image{};
  }
  // Whether scene touch goes off before each capture and on again after it, and
  // only then: off, capture, on, as many times as there were captures.
  static ::testing::AssertionResult gateShutAroundCaptures(const scenario::Trace& trace, int captures) {
    std::string order;
    for (const scenario::Event& e : trace.events()) {
      if (e.kind() == "capture") order += 'c';
      if (e.kind() == "set" && e.str("key") == "touchState") order += e.boolean("value") ? '+' : '-';
    }
    // Constructing the scene opens the gate first.
    std::string expected = "+";
    for (int i = 0; i < captures; ++i) expected += "-c+";
    if (order.ends_with(expected) && order.find('-') == order.size() - expected.size() + 1) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "touch gate and captures in the order " << order;
  }
  // Whether two pictures agree at a design point, within what scaling blurs.
  static bool sameAt(const engine::Image& a, const engine::Image& b, engine::Vec2 point) {
    const int x = int(point.x), y = 640 - int(point.y);
    const std::uint8_t* p = a.pixel(x, y);
    const std::uint8_t* q = b.pixel(x, y);
    for (int c = 0; c < 3; ++c) {
      if (std::abs(int(p[c]) - int(q[c])) > 12) return false;
    }
    return true;
  }
};

TEST_F(PhotoTest, TwoPhotosInARowLeaveTheSecondWithoutTheButtons) {
  const scenario::Trace trace = play({.firstScene = &CameraStandIn::createScene,
                                      .script = {tap(1.0, "cameraButton"), tap(2.0, "cameraButton")},
                                      .seconds = 2.5});
  const std::vector<const scenario::Event*> captures = trace.all("capture");
  ASSERT_EQ(captures.size(), 2u) << trace.dump();
  const std::string photo = (dataDir() / game::kPhotoFile).string();
  for (const scenario::Event* capture : captures) {
    EXPECT_TRUE(capture->boolean("ok"));
    EXPECT_EQ(capture->str("path"), photo);
  }
  EXPECT_EQ(photosSent(), 2u);
  EXPECT_EQ(timesOf(trace, "sound", "file", "sounds/camera.mp3").size(), 2u);
  EXPECT_TRUE(gateShutAroundCaptures(trace, 2));

  const engine::Image saved = picture(photo);
  ASSERT_EQ(saved.width, 960);
  const std::string assets = GLIMMORA_ASSET_DIR;
  const engine::Image second = picture(assets + "/" + kSecondLook);
  EXPECT_FALSE(sameAt(saved, picture(assets + "/" + kFirstLook), {20, 620})) << "the first photo was kept";
  EXPECT_TRUE(sameAt(saved, second, {20, 620}));
  EXPECT_TRUE(sameAt(saved, second, kCamera)) << "the camera button is in the photo";
  EXPECT_TRUE(sameAt(saved, second, {35, 35})) << "the sound button is in the photo";
  std::size_t pngs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dataDir())) pngs += entry.path().extension() == ".png";
  EXPECT_EQ(pngs, 1u);
  // The album keeps both, the newest first.
  const std::vector<std::string> album = game::photoAlbum::photos();
  ASSERT_EQ(album.size(), 2u);
  EXPECT_TRUE(sameAt(picture(album[0]), second, {20, 620}));
  EXPECT_TRUE(sameAt(picture(album[1]), picture(assets + "/" + kFirstLook), {20, 620}));

  CameraStandIn* scene = cameraScene();
  EXPECT_TRUE(scene->camera->isVisible());
  EXPECT_TRUE(scene->home->isVisible());
  EXPECT_FALSE(scene->hint->isVisible()) << "the hint was to stay away";
  EXPECT_TRUE(engine::findNode(scene, "soundMenu")->isVisible());
}

TEST_F(PhotoTest, AFailedCaptureSendsNothingAndGivesEverythingBack) {
  std::ofstream(dataDir() / "blocked") << "a file where the photo folder should be";
  engine::FileUtils::instance().setWritablePath((dataDir() / "blocked" / "photos").string());
  const scenario::Trace trace =
      play({.firstScene = &CameraStandIn::createScene, .script = {tap(1.0, "cameraButton")}, .seconds = 1.5});
  ASSERT_EQ(trace.all("capture").size(), 1u) << trace.dump();
  EXPECT_FALSE(trace.all("capture").front()->boolean("ok"));
  EXPECT_EQ(photosSent(), 0u);
  EXPECT_TRUE(game::photoAlbum::photos().empty());
  EXPECT_TRUE(gateShutAroundCaptures(trace, 1));
  CameraStandIn* scene = cameraScene();
  EXPECT_TRUE(scene->camera->isVisible());
  EXPECT_TRUE(scene->home->isVisible());
  EXPECT_TRUE(engine::findNode(scene, "soundMenu")->isVisible());
}

// Once the picture is taken the child sees it: a white flash, a small copy
// flying to the top right corner and a tick on it; a cross when the capture
// failed or the host side says it could not keep the picture.
struct Confirmation {
  const char* name;
  bool blocked;        // the capture cannot be written
  const char* answer;  // the host's answer, at 1.5 s
  std::vector<std::string> marks;
};

class PhotoConfirmation : public PhotoTest, public ::testing::WithParamInterface<Confirmation> {};

TEST_P(PhotoConfirmation, AFlashAndASmallCopyWithATickOrACross) {
  const Confirmation& c = GetParam();
  if (c.blocked) {
    std::ofstream(dataDir() / "blocked") << "a file where the photo folder should be";
    engine::FileUtils::instance().setWritablePath((dataDir() / "blocked" / "photos").string());
  }
  std::vector<std::string> script = {tap(1.0, "cameraButton")};
  if (c.answer) {
    script.push_back(std::string(R"({"at":1.5,"host":{"calling_method_name":"photoSaved","calling_method_params":)") +
                     c.answer + "}}");
  }
  const scenario::Trace trace = play({.firstScene = &CameraStandIn::createScene, .script = script, .seconds = 2.0});
  std::vector<std::string> marks;
  for (const scenario::Event* e : trace.all("texture")) {
    if (e->str("node") == "photoMark") marks.push_back(e->str("file"));
  }
  EXPECT_EQ(marks, c.marks) << trace.dump();
  engine::Node* confirmation = cameraScene()->getChildByName("photoTaken");
  ASSERT_TRUE(confirmation);
  EXPECT_EQ(confirmation->getChildByName("photoFlash")->opacity(), 0) << "the flash has faded";
  EXPECT_EQ(confirmation->getChildByName("photoMark")->scaleX(), 1);
  engine::Node* copy = confirmation->getChildByName("photoCopy");
  ASSERT_EQ(copy != nullptr, !c.blocked);
  if (copy) {
    EXPECT_NEAR(copy->scaleX(), 0.2, 1e-6);
    EXPECT_NEAR(copy->position().x, 830, 0.5);
    EXPECT_NEAR(copy->position().y, 540, 0.5);
  }
}

INSTANTIATE_TEST_SUITE_P(Photo, PhotoConfirmation,
                         ::testing::Values(Confirmation{"Kept", false, nullptr, {"photoSaved.png"}},
                                           Confirmation{"KeptByTheHost", false, R"({"saved":true})", {"photoSaved.png"}},
                                           Confirmation{"RefusedByTheHost", false, R"({"saved":false})",
                                                        {"photoSaved.png", "photoNotSaved.png"}},
                                           Confirmation{"NotTaken", true, nullptr, {"photoNotSaved.png"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// While it is up the small copy covers what is under it: a tap there reaches
// nothing of the scene. A few seconds later it is gone and the place answers.
TEST_F(PhotoTest, TheConfirmationCoversItsCornerAndGoesAfterAFewSeconds) {
  play({.firstScene = &CameraStandIn::createScene,
        .script = {tap(1.0, "cameraButton"), R"({"at":2.0,"tap":[830,540]})", R"({"at":4.5,"tap":[830,540]})"},
        .seconds = 4.6});
  EXPECT_FALSE(cameraScene()->getChildByName("photoTaken"));
  EXPECT_EQ(cameraScene()->touchesHeard, 2) << "the camera and the corner once the copy has gone";
}

// The back key during a capture puts up the exit panel, which keeps scene
// touches shut: the photo's end must not open them under the panel.
TEST_F(PhotoTest, ThePhotoLeavesTouchesShutUnderAnExitPanelThatCameUpMeanwhile) {
  CameraStandIn::backDuringPhoto = true;
  const scenario::Trace trace = play({.firstScene = &CameraStandIn::createScene,
                                      .script = {tap(1.0, "cameraButton"), R"({"at":2.0,"key":"back"})"},
                                      .seconds = 3.0});
  ASSERT_EQ(trace.all("capture").size(), 1u) << trace.dump();
  const double captured = trace.all("capture").front()->t();
  std::vector<std::pair<double, bool>> gate;
  for (const scenario::Event* e : trace.all("set")) {
    if (e->str("key") == "touchState") gate.emplace_back(e->t(), e->boolean("value"));
  }
  for (const auto& [t, open] : gate) {
    if (t >= captured && t < 2.0) {
      EXPECT_FALSE(open) << "touches opened under the exit panel at " << t;
    }
  }
  ASSERT_FALSE(gate.empty());
  EXPECT_TRUE(gate.back().second) << "closing the panel gives touches back";
  EXPECT_GE(gate.back().first, 2.5 - 0.05);
  CameraStandIn::backDuringPhoto = false;
}

}  // namespace
