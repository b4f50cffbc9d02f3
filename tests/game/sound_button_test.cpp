/*
 * Taps the stage's sound button through the event dispatcher and checks that the stored
 * soundState, the picture on the button and the volumes in the trace agree. buttonOn() builds a
 * new stage for a given setting, and press() plays one tap over two frames. Volumes and setting
 * writes are compared with counts taken before the press, because building the stage can add lines
 * of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/automation/node_path.hpp"
#include "engine/event/event_dispatcher.hpp"
#include "engine/nodes/menu_item_image.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "stage_fixture.hpp"

namespace {

class SoundButton : public StageTest {
 protected:
  // A fresh stage, built after "soundState" holds on, with its sound button.
  engine::MenuItemImage* buttonOn(bool on) {
    // The setting has to be written before the stage is built, as the button takes its first
    // picture from it. The stage from SetUp leaves the scene, so that only the new one is there to
    // be touched.
    game::write(game::keys::soundState, on);
    stage->removeFromParent(true);
    stage = engine::make<Stage>();
    engine::Director::instance().runningScene()->addChild(stage);
    stage->addSoundButton(100, 100, stage.get());
    // Null when the item is not found or is of another type, hence the ASSERT_NE that follows each
    // call.
    return dynamic_cast<engine::MenuItemImage*>(engine::findNodeByPath(*stage, "soundMenuItem"));
  }

  // A finger down and up on the button, a frame apart.
  static void press(engine::MenuItemImage* item) {
    auto& touches = engine::Director::instance().eventDispatcher();
    const engine::Vec2 centre = engine::worldCentre(*item);
    touches.touchBegan(0, centre);
    runUntil(now() + kFrame);
    touches.touchEnded(0, centre);
    runUntil(now() + kFrame);
  }

  std::vector<double> volumes() const {
    std::vector<double> values;
    const scenario::Trace lines = trace();
    for (const scenario::Event* e : lines.all("volume")) values.push_back(e->number("value"));
    return values;
  }

  static std::string picture(const engine::MenuItemImage* item) { return item->normalImage()->imageName(); }
};

TEST_F(SoundButton, TwoPressesTurnTheMusicOffAndOnAgain) {
  engine::MenuItemImage* item = buttonOn(true);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(picture(item), "soundOn.png");
  const std::size_t before = volumes().size();

  press(item);
  EXPECT_FALSE(game::read(game::keys::soundState));
  EXPECT_EQ(picture(item), "soundOff.png");
  EXPECT_EQ(item->selectedImage()->imageName(), "soundOff.png");
  press(item);
  EXPECT_TRUE(game::read(game::keys::soundState));
  EXPECT_EQ(picture(item), "soundOn.png");

  const std::vector<double> all = volumes();
  ASSERT_EQ(all.size(), before + 2);
  // Turning off reports volume 0 and turning on reports 1, one line for each press.
  EXPECT_EQ(all[before], 0.0);
  EXPECT_EQ(all[before + 1], 1.0);
}

TEST_F(SoundButton, StartsOffWhenTheSettingSaysSo) {
  engine::MenuItemImage* item = buttonOn(false);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(picture(item), "soundOff.png");
  ASSERT_FALSE(volumes().empty());
  EXPECT_EQ(volumes().back(), 0.0);
}

TEST_F(SoundButton, PressWithTouchesDisabledOnlyPlaysThePressAnimation) {
  engine::MenuItemImage* item = buttonOn(true);
  ASSERT_NE(item, nullptr);
  game::Animations::disableSceneTouch();
  const std::size_t volumesBefore = volumes().size();
  const std::size_t soundWrites = writes("soundState", false).size();

  press(item);
  double smallest = item->scaleX();
  // The condition samples the scale after each frame and never holds, so this runs for the whole
  // half second and keeps the smallest scale seen.
  timeWhen([&] { smallest = std::min(smallest, item->scaleX()); return false; }, now() + 0.5);
  EXPECT_NEAR(smallest, 0.8, 0.01);
  EXPECT_NEAR(item->scaleX(), 1.0, 1e-9);

  EXPECT_TRUE(game::read(game::keys::soundState));
  EXPECT_EQ(writes("soundState", false).size(), soundWrites);
  EXPECT_EQ(volumes().size(), volumesBefore);
  EXPECT_EQ(picture(item), "soundOn.png");
}

}  // namespace
