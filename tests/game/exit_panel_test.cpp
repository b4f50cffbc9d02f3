// The exit panel's scene file: closed at frame 0 with its buttons out of
// reach, and "exitIn" and "exitOut" bring them in and take them out.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/director_fixture.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/promotion/ExitPanel.hpp"

namespace {

// The tests mark the panel open throughout, so that only the poses keep the
// buttons out of reach.
class ExitPanelTest : public DirectorTest {
 protected:
  // The asset folder must be set before build, which loads from it. A skip here also skips the
  // test body, but TearDown still runs, so it must cope with a panel that was never built.
  void SetUp() override {
    DirectorTest::SetUp();
    const std::string assets = GLIMMORA_ASSET_DIR;
    if (!std::filesystem::exists(assets + "/manifest.txt")) GTEST_SKIP() << "no generated assets in " << assets;
    engine::FileUtils::instance().setAssetRoot(assets);
    engine::FileUtils::instance().addSearchPath("scenes");
    layer = engine::Layer::create();
    scene->addChild(layer);
    panel.build(layer.get(), 2.0, [] {});
    ASSERT_TRUE(panel.isBuilt());
  }
  // File paths and the scene cache are shared by the process, so they are cleared for the tests
  // that follow.
  void TearDown() override {
    engine::FileUtils::instance().reset();
    engine::SceneLoader::clearCache();
    DirectorTest::TearDown();
  }

  // The button's box on the design screen.
  static engine::Rect onScreen(engine::Node* button) {
    // boundingBox is in the parent's coordinates, so the parent's transform is the one to apply;
    // the button's own would count its position twice.
    return button->parent()->nodeToWorldTransform().applyToRect(button->boundingBox());
  }
  static engine::Touch touchAt(engine::Vec2 p) { return {.id = 0, .location = p, .previousLocation = p, .startLocation = p}; }

  engine::Ptr<engine::Layer> layer;
  game::ExitPanel panel;
};

TEST_F(ExitPanelTest, ClosedPoseKeepsTheButtonsOffTheScreen) {
  panel.exitPanelOpen = true;
  runFrames(1);
  const engine::Rect screen{{0, 0}, {960, 640}};
  for (engine::Node* button : {panel.exitYesButton.get(), panel.exitNoButton.get()}) {
    EXPECT_FALSE(onScreen(button).intersects(screen)) << button->name();
  }
  // Tries 25 by 17 points, edges included, so that hit testing is checked as well as the boxes.
  for (double x = 0; x <= 960; x += 40) {
    for (double y = 0; y <= 640; y += 40) {
      EXPECT_EQ(panel.buttonAt(touchAt({x, y})), game::ExitPanel::Button::None) << x << "," << y;
    }
  }
}

TEST_F(ExitPanelTest, ExitInBringsTheButtonsInAndExitOutTakesThemOut) {
  panel.exitPanelOpen = true;
  panel.play("exitIn");
  // The boxes are read after these frames, because until then the buttons may still be moving.
  runFrames(30);
  const engine::Rect screen{{0, 0}, {960, 640}};
  const engine::Rect yes = onScreen(panel.exitYesButton.get());
  const engine::Rect no = onScreen(panel.exitNoButton.get());
  // With an overlap, the centre of one button could also hit the other.
  EXPECT_FALSE(yes.intersects(no));
  for (const engine::Rect& box : {yes, no}) {
    // Two opposite corners are enough for an upright rectangle.
    EXPECT_TRUE(screen.contains(box.origin) && screen.contains({box.maxX(), box.maxY()}));
  }
  EXPECT_EQ(panel.buttonAt(touchAt(yes.centre())), game::ExitPanel::Button::Yes);
  EXPECT_EQ(panel.buttonAt(touchAt(no.centre())), game::ExitPanel::Button::No);

  panel.play("exitOut");
  runFrames(30);
  // Touches the places the buttons held while open, using the boxes saved before exitOut.
  EXPECT_EQ(panel.buttonAt(touchAt(yes.centre())), game::ExitPanel::Button::None);
  EXPECT_EQ(panel.buttonAt(touchAt(no.centre())), game::ExitPanel::Button::None);
}

}  // namespace
