/*
 * Checks how submitted readings reach a listener through the director's frames. The fixture notes
 * each delivered x with its frame, and run() numbers readings by frame, so a stale reading would
 * show as a mismatch.
 */
#include "engine/sensor/accelerometer.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/event/event_dispatcher.hpp"
#include "director_fixture.hpp"

using namespace engine;

namespace {

class AccelerometerTest : public DirectorTest {
 protected:
  void SetUp() override {
    DirectorTest::SetUp();
    director().eventDispatcher().addEventListenerWithFixedPriority(
        AccelerationListener::create([this](const Acceleration& a) {
          heard.push_back({a.x, static_cast<double>(frame())});
        }),
        1);
  }
  void TearDown() override {
    // The accelerometer is one instance shared by the tests, so its state is put back for the next
    // one.
    Accelerometer::instance().setEnabled(false);
    Accelerometer::instance().setInterval(1.0 / 60.0);
    DirectorTest::TearDown();
  }

  // Submits reading x = frame number before each of n frames.
  void run(int n) {
    for (int i = 0; i < n; ++i) {
      Accelerometer::instance().submit({static_cast<double>(frame() + 1), 0, -1});
      director().mainLoop();
    }
  }

  struct Heard {
    double x, frame;
    bool operator==(const Heard&) const = default;
  };
  std::vector<Heard> heard;
};

TEST_F(AccelerometerTest, DisabledDeliversNothing) {
  run(5);
  EXPECT_TRUE(heard.empty());
}

TEST_F(AccelerometerTest, DeliversTheLatestReadingOncePerInterval) {
  Accelerometer::instance().setInterval(0.1);  // three frames
  Accelerometer::instance().setEnabled(true);
  run(9);
  // Readings 2 and 3 fall inside the interval and are replaced by 4, which arrives on frame 4.
  EXPECT_EQ(heard, (std::vector<Heard>{{1, 1}, {4, 4}, {7, 7}}));
}

TEST_F(AccelerometerTest, SwitchingOffDropsThePendingReading) {
  Accelerometer::instance().setEnabled(true);
  Accelerometer::instance().submit({5, 0, 0});
  Accelerometer::instance().setEnabled(false);
  // Not run(), which would submit a new reading before the frame.
  runFrames(1);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
