// Desktop pointer input as a phone's touch screen gives it: one touch at a
// time, moves at most once per 1/60 s at the latest position.
#include "engine/app/touch_stream.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "director_fixture.hpp"
#include "engine/event/event_dispatcher.hpp"

using namespace engine;

namespace {

struct Heard {
  char phase;  // D(own), M(ove), U(p), C(ancelled)
  int id;
  Vec2 point;
  bool operator==(const Heard&) const = default;
};

void PrintTo(const Heard& h, std::ostream* os) { *os << h.phase << h.id << "@" << h.point.x << "," << h.point.y; }

constexpr TouchStream::Source kMouse{};
constexpr TouchStream::Source kFinger{true, 7};
constexpr TouchStream::Source kOtherFinger{true, 8};

class TouchStreamTest : public DirectorTest {
 protected:
  void SetUp() override {
    DirectorTest::SetUp();
    auto listener = TouchListener::create();
    listener->onTouchBegan = [this](const Touch& t) { return heard.push_back({'D', t.id, t.location}), true; };
    listener->onTouchMoved = [this](const Touch& t) { heard.push_back({'M', t.id, t.location}); };
    listener->onTouchEnded = [this](const Touch& t) { heard.push_back({'U', t.id, t.location}); };
    listener->onTouchCancelled = [this](const Touch& t) { heard.push_back({'C', t.id, t.location}); };
    director().eventDispatcher().addEventListenerWithFixedPriority(listener, 1);
  }

  // A pointer at 1,000 Hz from time from for count milliseconds, x going up by
  // one a report; the frame loop flushes every 1/30 s. Moves heard per frame.
  std::vector<int> fastMouse(double from, int count) {
    std::vector<int> perFrame;
    std::size_t before = heard.size();
    double nextFrame = from + 1.0 / 30;
    for (int i = 1; i <= count; ++i) {
      const double t = from + i / 1000.0;
      stream.move(kMouse, {double(i), 0}, t);
      if (t >= nextFrame) {
        stream.flush(t);
        perFrame.push_back(int(heard.size() - before));
        before = heard.size();
        nextFrame += 1.0 / 30;
      }
    }
    return perFrame;
  }

  TouchStream stream;
  std::vector<Heard> heard;
};

TEST_F(TouchStreamTest, MovesOfOneBatchReachTheSceneAsOneAtTheLastPosition) {
  stream.down(kMouse, {10, 10}, 1.0);
  for (int x = 11; x <= 15; ++x) stream.move(kMouse, {double(x), 10}, 1.05);
  stream.flush(1.05);
  // Within 1/60 s of that move, the next batch waits for the following flush.
  stream.move(kMouse, {20, 10}, 1.055);
  stream.flush(1.06);
  EXPECT_EQ(heard, (std::vector<Heard>{{'D', 0, {10, 10}}, {'M', 0, {15, 10}}}));
  stream.flush(1.07);
  EXPECT_EQ(heard.back(), (Heard{'M', 0, {20, 10}}));
}

TEST_F(TouchStreamTest, AThousandHertzMouseMovesAtTheRateOfAFinger) {
  stream.down(kMouse, {0, 0}, 0);
  const std::vector<int> perFrame = fastMouse(0, 4200);
  int moves = 0;
  for (int n : perFrame) {
    EXPECT_LE(n, 2) << "two moves a frame at the most";
    moves += n;
  }
  // 4.2 s of rubbing: about 250 moves, as a phone reports at 60 Hz.
  EXPECT_GE(moves, 245);
  EXPECT_LE(moves, 253);
  // Each at the latest position: the last move is at most 1/60 s behind the pointer.
  EXPECT_GE(heard.back().point.x, 4200 - 17);
}

TEST_F(TouchStreamTest, AMoveHeldBackGoesOutBeforeTheTouchEnds) {
  stream.down(kFinger, {0, 0}, 0);
  stream.move(kFinger, {5, 5}, 0.1);
  stream.flush(0.1);
  stream.move(kFinger, {6, 6}, 0.105);
  stream.up(kFinger, {7, 7});
  EXPECT_EQ(heard, (std::vector<Heard>{{'D', 1, {0, 0}}, {'M', 1, {5, 5}}, {'M', 1, {6, 6}}, {'U', 1, {7, 7}}}));
}

TEST_F(TouchStreamTest, OneTouchAtATime) {
  stream.down(kFinger, {1, 1}, 0);
  stream.down(kOtherFinger, {2, 2}, 0.1);
  stream.down(kMouse, {3, 3}, 0.1);
  stream.move(kOtherFinger, {4, 4}, 0.2);
  stream.move(kMouse, {4, 4}, 0.2);
  stream.up(kOtherFinger, {4, 4});
  stream.up(kMouse, {4, 4});
  stream.flush(0.3);
  stream.move(kFinger, {5, 5}, 0.4);
  stream.flush(0.4);
  stream.up(kFinger, {5, 5});
  // Once it has ended, another pointer may touch.
  stream.down(kOtherFinger, {6, 6}, 0.5);
  EXPECT_EQ(heard, (std::vector<Heard>{{'D', 1, {1, 1}}, {'M', 1, {5, 5}}, {'U', 1, {5, 5}}, {'D', 1, {6, 6}}}));
}

TEST_F(TouchStreamTest, CancelEndsTheTouchWhereTheSceneLastSawIt) {
  stream.cancel();
  EXPECT_TRUE(heard.empty()) << "nothing held, nothing to cancel";
  stream.down(kMouse, {1, 1}, 0);
  stream.move(kMouse, {2, 2}, 0.1);
  stream.flush(0.1);
  stream.move(kMouse, {3, 3}, 0.11);
  stream.cancel();
  EXPECT_FALSE(stream.isDown());
  stream.flush(0.2);
  stream.move(kMouse, {4, 4}, 0.3);
  stream.up(kMouse, {4, 4});
  EXPECT_EQ(heard, (std::vector<Heard>{{'D', 0, {1, 1}}, {'M', 0, {2, 2}}, {'C', 0, {2, 2}}}));
}

}  // namespace
