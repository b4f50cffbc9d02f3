#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/event/events.hpp"

// An automation script: JSON lines, each with its time ("at" runner seconds
// since start, or after a trace event, or a wait after the line before) and one
// action. Points are design coordinates, origin bottom-left, y up.
namespace engine {

// A point, or a node by the components of its name path "a/b/c" (a node named c
// whose parent is b and grandparent a), which stands for the centre of the
// node's bounding box when the gesture starts.
using ScriptPoint = std::variant<Vec2, std::string>;

// Touch down and, on the next frame, up.
struct TapAction {
  ScriptPoint target;
};

// Down at path[0], moves events one a frame spread evenly along the path by
// length, then up where the last move ended unless release is false.
struct DragAction {
  std::vector<ScriptPoint> path;
  int moves = 0;
  bool release = true;
};

// Down at from, ten moves to on, then moves events alternating 8 points left and
// right of on, then up.
struct RubAction {
  ScriptPoint from;
  ScriptPoint on;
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

// A line runs at a time, or once the trace shows an event, or a while after the
// line before started (a gesture starts when its touch goes down, any other line
// when it runs). Without "at", lines run strictly in order.
struct ScriptLine {
  int number = 0;            // 1-based line in the script text, for messages
  std::optional<double> at;  // runner seconds; never less than an "at" before it
  // The fields (a compact JSON object) that the first trace event written after
  // the line before started must include; empty when the line does not wait for one.
  std::string after;
  double wait = 0;      // seconds after that event, or after the line before started without "at" or "after"
  double within = 120;  // seconds after the line before started that the event may take
  ScriptAction action;
};

using Script = std::vector<ScriptLine>;

// Taps, drags and rubs are gestures: one runs at a time, one touch event a frame.
bool isGesture(const ScriptAction& action);

// Parses a whole script; blank lines are skipped. On the first bad line returns
// nullopt and sets error to "line N: what is wrong". A screenshot takes a plain
// file name ending in ".png", none of reservedFiles (the files that the program
// keeps in the data directory).
std::optional<Script> parseScript(std::string_view text, std::string* error,
                                  std::span<const std::string> reservedFiles = {});

}  // namespace engine
