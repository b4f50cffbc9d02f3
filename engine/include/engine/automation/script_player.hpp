#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "engine/automation/script.hpp"

namespace engine {

class Application;
struct TouchStep;

// Plays a script into the running game: touches and keys through the director's
// event dispatcher (the script's touch is id 0), lifecycle changes through the
// application, host messages through deliverHostMessage, screenshots through
// captureScreen. Knows nothing of the game.
class ScriptPlayer {
 public:
  // app must outlive the player.
  ScriptPlayer(Script script, Application& app);
  ~ScriptPlayer();

  // Plays what is due at now (runner seconds, never decreasing between calls):
  // every line whose time has come, in order, and one touch event of the running
  // gesture. A gesture due while another runs starts on the frame after that one
  // ends. Call once a frame, before the director steps.
  void update(double now);

  bool quitRequested() const { return quit_; }
  // True once a line could not be played (a tap on a name that matches nothing,
  // logged with its line); nothing more is played after that.
  bool failed() const { return failed_; }

 private:
  void run(const ScriptLine& line);
  void startGesture();
  // Where a tap lands; nullopt (and failed) when its name path matches nothing.
  std::optional<Vec2> tapPoint(const ScriptLine& line, const TapAction& tap);
  void send(const TouchStep& step);

  Script script_;
  Application& app_;
  std::size_t next_ = 0;                 // first line not yet due
  std::deque<const ScriptLine*> waiting_;  // gestures due but not started
  std::vector<TouchStep> steps_;         // the running gesture
  std::size_t step_ = 0;                 // its next step
  bool quit_ = false;
  bool failed_ = false;
};

}  // namespace engine
