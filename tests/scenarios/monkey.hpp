#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "engine/base/math.hpp"

// A seeded random player, the way a child hammers a screen: taps on the centres
// of visible nodes (buttons and tools more often) and on random points, drags
// and rubs between visible nodes, the back key, trips to the background,
// screenshots, and host messages, well formed, wrongly typed or broken. The
// same seed against the same game sends the same events: the run replays.
class Monkey {
 public:
  // errands are name paths (as a script names nodes) that the player also goes
  // for now and then, in turn, whenever the next one is shown: the buttons
  // that open and close a popup, say, so that a run opens it again and again.
  explicit Monkey(std::uint64_t seed, std::vector<std::string> errands = {});

  // Sends what is due this frame: at most one touch event, or one other event.
  // Call once a frame, between director steps, while a scene runs.
  void frame();

  std::uint64_t seed() const { return seed_; }
  // Events sent so far (each touch event, key, lifecycle change, message and
  // screenshot counts one).
  long events() const { return events_; }
  // "seed S, event N: what it was", for failure messages.
  std::string where() const;

 private:
  struct TouchStep {
    enum class Phase { Down, Move, Up } phase;
    engine::Vec2 point;
  };

  void choose();
  // Taps the next errand's node if it is shown; whether it did.
  bool runErrand();
  void planTap(engine::Vec2 point);
  void planStroke(engine::Vec2 from, engine::Vec2 to, int moves, bool rub);
  void sendHostMessage();
  void sent(std::string what);

  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  engine::Vec2 randomPoint();
  // The centre of a random visible node of the scene the player is in, with
  // buttons and tools weighted up; a random point when there is none.
  engine::Vec2 visibleNodeCentre();

  std::uint64_t seed_;
  std::vector<std::string> errands_;
  std::size_t nextErrand_ = 0;
  std::mt19937_64 rng_;
  std::deque<TouchStep> touches_;
  int idleFrames_ = 0;
  int backgroundFrames_ = -1;  // frames left in the background, -1 in front
  int screenshots_ = 0;
  long events_ = 0;
  std::string last_;
};
