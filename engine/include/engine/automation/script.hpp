#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/event/events.hpp"

// An automation script: JSON lines, each with "at" (runner seconds since start)
// and one action. Points are design coordinates, origin bottom-left, y up.
namespace engine {

// Touch down and, on the next frame, up: at a point, or at the centre of the
// first node whose name path ends with the components of "a/b/c".
struct TapAction {
  std::variant<Vec2, std::string> target;
};

// Down at path[0], moves events one a frame spread evenly along the path by
// length, then up where the last move ended unless release is false.
struct DragAction {
  std::vector<Vec2> path;
  int moves = 0;
  bool release = true;
};

// Down at from, ten moves to on, then moves events alternating 8 points left and
// right of on, then up.
struct RubAction {
  Vec2 from;
  Vec2 on;
  int moves = 0;
};

// Pressed, then released in the same frame.
struct KeyAction {
  KeyCode key = KeyCode::Back;
};

enum class LifecycleChange { Background, Foreground };
struct LifecycleAction {
  LifecycleChange change = LifecycleChange::Background;
};

// A message from the host side, as the text the receiver gets.
struct HostAction {
  std::string text;
};

// A capture of the screen, named relative to the writable path.
struct ScreenshotAction {
  std::string file;
};

struct QuitAction {};

using ScriptAction = std::variant<TapAction, DragAction, RubAction, KeyAction, LifecycleAction,
                                  HostAction, ScreenshotAction, QuitAction>;

struct ScriptLine {
  int number = 0;  // 1-based line in the script text, for messages
  double at = 0;   // runner seconds; never less than the line before
  ScriptAction action;
};

using Script = std::vector<ScriptLine>;

// Taps, drags and rubs are gestures: one runs at a time, one touch event a frame.
bool isGesture(const ScriptAction& action);

// Parses a whole script; blank lines are skipped. On the first bad line returns
// nullopt and sets error to "line N: what is wrong".
std::optional<Script> parseScript(std::string_view text, std::string* error);

}  // namespace engine
