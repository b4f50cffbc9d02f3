#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/automation/script.hpp"

namespace engine {

class Application;
struct TouchStep;

// Plays a script into the running game: touches and keys through the director's
// event dispatcher (the script's touch is id 0), lifecycle changes through the
// application, host messages through deliverHostMessage, screenshots through
// captureScreen. Watches the trace for the events that lines wait for. Knows
// nothing of the game. One player at a time: it observes the trace while it lives.
class ScriptPlayer {
 public:
  enum class Failure {
    None,
    Unplayable,  // a gesture named a node that is not there
    Timeout,     // the event a line waited for did not come in time
  };

  // app must outlive the player.
  ScriptPlayer(Script script, Application& app);
  ~ScriptPlayer();
  ScriptPlayer(const ScriptPlayer&) = delete;
  ScriptPlayer& operator=(const ScriptPlayer&) = delete;

  // Plays what is due at now (runner seconds, never decreasing between calls):
  // every line whose time has come, in order, and one touch event of the running
  // gesture. A gesture due while another runs starts on the frame after that one
  // ends. Call once a frame, before the director steps.
  void update(double now);

  bool quitRequested() const { return quit_; }
  // Set once a line could not be played, logged with its line; nothing more is
  // played after that.
  Failure failure() const { return failure_; }

 private:
  void playDueLines();
  // When the line before the next one started (the run's start for the first); nullopt while it waits.
  std::optional<double> previousStart() const;
  // Whether the next line is due; fails the run when the event it waits for is late.
  bool nextIsDue();
  void run(const ScriptLine& line);
  void started(const ScriptLine& line);
  // A trace line: the event the next line may wait for.
  void observe(std::string_view traceLine);
  // Takes the next waiting gesture; false when none could start.
  bool startGesture();
  std::optional<std::vector<TouchStep>> gestureSteps(const ScriptLine& line);
  // Where a gesture point lands; nullopt (and failed) when its name path matches nothing.
  std::optional<Vec2> resolve(const ScriptLine& line, const ScriptPoint& point);
  void send(const TouchStep& step);
  void fail(Failure failure, const ScriptLine& line, const std::string& why);

  Script script_;
  Application& app_;
  double now_ = 0;
  std::size_t next_ = 0;                   // first line not yet due
  std::vector<std::optional<double>> startedAt_;  // per line: when it started
  std::optional<double> awaitedAt_;        // when the event the next line waits for came
  std::deque<const ScriptLine*> waiting_;  // gestures due but not started
  std::vector<TouchStep> steps_;           // the running gesture
  std::size_t step_ = 0;                   // its next step
  bool quit_ = false;
  Failure failure_ = Failure::None;
};

}  // namespace engine
