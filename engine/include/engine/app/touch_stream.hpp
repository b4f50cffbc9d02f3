#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/math.hpp"

namespace engine {

// Turns a desktop's pointer and finger input into what a phone's touch screen
// gives the scenes, through the director's event dispatcher. One touch at a
// time: while one is down, any other pointer or finger is ignored. Moves go out
// at most once per 1/60 s of real time, each at the latest position, so that a
// mouse reporting at 1,000 Hz rubs at the pace of a finger; a move held back is
// sent just before its touch ends, so the end is never somewhere the scene was
// not moved to. The mouse's touch is id 0, a finger's id 1.
class TouchStream {
 public:
  static constexpr double kMoveInterval = 1.0 / 60;  // seconds

  // A pointer: the mouse, or a finger by the platform's id for it.
  struct Source {
    bool finger = false;
    std::int64_t id = 0;
    bool operator==(const Source&) const = default;
  };

  // Points are design coordinates; times are real seconds on one clock (the
  // platform's event time stamps), never decreasing.
  void down(Source source, Vec2 point, double time);
  void move(Source source, Vec2 point, double time);
  void up(Source source, Vec2 point);
  // After a batch of platform events: a move held back goes out once the
  // interval since the last one has passed.
  void flush(double time);
  // Ends the touch in progress, if any, as cancelled (the scene's cancelled handler).
  void cancel();
  bool isDown() const { return held_.has_value(); }

 private:
  void sendHeldBack(double time);

  struct Held {
    Source source;
    int touchId;
    Vec2 last;  // the last position the scene was given
  };
  std::optional<Held> held_;
  std::optional<Vec2> heldBack_;  // the latest position not yet sent
  double heldBackSince_ = 0;      // when the first position merged into it came
  double lastMove_ = 0;           // when the last move (or the down) went out
};

}  // namespace engine
