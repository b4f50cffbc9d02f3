/*
 * Parses an automation script, one JSON object a line, and gives up at the first bad line with a
 * message carrying its number. parseScript splits the text and carries the latest "at" time
 * forward. parseLine decodes one line, reads its timing, then finds the reader for its single
 * action in kActions. Readers borrow values from a JSON tree that is released when parseLine
 * returns, so what they store must not point into it.
 */
#include <jansson.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <memory>

#include "engine/automation/script.hpp"
#include "json_ptr.hpp"
#include "seconds_text.hpp"

namespace engine {
namespace {

// Also keeps the count well inside an int, which readMoves relies on when it casts.
constexpr int kMaxMoves = 100000;

// Each reader fills out or returns the problem with the value.
using Problem = std::optional<std::string>;

std::string quoted(std::string_view s) {
  std::string out(1, '"');
  out.append(s).push_back('"');
  return out;
}

// A failure gives no message, because the caller goes on to try the value as a name path. out
// changes only on success.
bool readPoint(const json_t* value, Vec2& out) {
  if (!json_is_array(value) || json_array_size(value) != 2) return false;
  const json_t* x = json_array_get(value, 0);
  const json_t* y = json_array_get(value, 1);
  if (!json_is_number(x) || !json_is_number(y)) return false;
  out = {json_number_value(x), json_number_value(y)};
  return true;
}

Problem readMoves(const json_t* object, const char* action, int& out) {
  const json_t* moves = json_object_get(object, "moves");
  // A missing member comes back as null and fails the integer test, so it gets the same message as
  // a wrong type. A number written as 5.0 is a real to jansson and is refused too.
  if (!json_is_integer(moves) || json_integer_value(moves) < 0 || json_integer_value(moves) > kMaxMoves) {
    return quoted(action) + " needs \"moves\", a whole number from 0 to " + std::to_string(kMaxMoves);
  }
  out = int(json_integer_value(moves));
  return std::nullopt;
}

// Catches misspelled fields. Without it a mistyped "release" would be dropped silently and the
// drag would run with the default.
Problem checkMembers(const json_t* object, const char* action, std::initializer_list<std::string_view> known) {
  const char* key;
  const json_t* value;
  // The jansson macro wants a non-const object, though the loop only reads it.
  json_object_foreach(const_cast<json_t*>(object), key, value) {
    bool found = false;
    for (std::string_view k : known) found = found || k == key;
    if (!found) return quoted(action) + " has an unknown field " + quoted(key);
  }
  return std::nullopt;
}

// A point [x,y] or a name path "a/b/c"; what names the value in messages is
// given by action and what.
Problem readScriptPoint(const json_t* value, const char* action, const std::string& what, ScriptPoint& out) {
  Vec2 point;
  // Coordinates are tried first. A null value, from a missing member, passes through both tests
  // and ends in the message below, so callers need no check of their own.
  if (readPoint(value, point)) {
    out = point;
    return std::nullopt;
  }
  if (!json_is_string(value)) return quoted(action) + " " + what + " a point [x,y] or a name path \"a/b/c\"";
  const std::string path = json_string_value(value);
  // Refuses "/a", "a/" and "a//b", since splitting any of them at the slashes yields an empty
  // name.
  if (path.empty() || path.front() == '/' || path.back() == '/' || path.find("//") != std::string::npos) {
    return quoted(action) + " name path " + quoted(path) + " has an empty component";
  }
  out = path;
  return std::nullopt;
}

Problem parseTap(const json_t* value, ScriptAction& out) {
  TapAction tap;
  if (auto problem = readScriptPoint(value, "tap", "takes", tap.target)) return problem;
  out = tap;
  return std::nullopt;
}

// Both spellings end up in drag.path, "from" and "to" as a path of two points, so later code
// handles one form.
Problem readDragPath(const json_t* value, DragAction& drag) {
  const json_t* path = json_object_get(value, "path");
  const json_t* from = json_object_get(value, "from");
  const json_t* to = json_object_get(value, "to");
  if (path && (from || to)) return "\"drag\" takes \"path\" or \"from\" and \"to\", not both";
  // One of the pair is enough to get here; the absent one is null and readScriptPoint reports it
  // by name.
  if (from || to) {
    drag.path.resize(2);
    if (auto problem = readScriptPoint(from, "drag", "needs \"from\",", drag.path[0])) return problem;
    return readScriptPoint(to, "drag", "needs \"to\",", drag.path[1]);
  }
  // One point is enough: the drag then presses and moves in place.
  if (!json_is_array(path) || json_array_size(path) == 0) {
    return "\"drag\" needs \"path\", a list of one or more points [x,y] or name paths";
  }
  std::size_t i;
  const json_t* p;
  json_array_foreach(path, i, p) {
    ScriptPoint point;
    // Messages count points from 1, as in "path point 2 is not a point [x,y]".
    const std::string what = "path point " + std::to_string(i + 1) + " is not";
    if (auto problem = readScriptPoint(p, "drag", what, point)) return problem;
    drag.path.push_back(std::move(point));
  }
  return std::nullopt;
}

Problem parseDrag(const json_t* value, ScriptAction& out) {
  if (!json_is_object(value)) {
    return "\"drag\" takes an object {\"path\":[P,...],\"moves\":N} or {\"from\":P,\"to\":Q,\"moves\":N}";
  }
  if (auto problem = checkMembers(value, "drag", {"path", "from", "to", "moves", "release"})) return problem;
  DragAction drag;
  if (auto problem = readDragPath(value, drag)) return problem;
  if (auto problem = readMoves(value, "drag", drag.moves)) return problem;
  // Optional: when absent, the default in DragAction stays.
  if (const json_t* release = json_object_get(value, "release")) {
    if (!json_is_boolean(release)) return "\"drag\" \"release\" must be true or false";
    drag.release = json_is_true(release);
  }
  out = drag;
  return std::nullopt;
}

Problem parseRub(const json_t* value, ScriptAction& out) {
  if (!json_is_object(value)) return "\"rub\" takes an object {\"from\":P,\"on\":Q,\"moves\":N}";
  if (auto problem = checkMembers(value, "rub", {"from", "on", "moves"})) return problem;
  RubAction rub;
  if (auto problem = readScriptPoint(json_object_get(value, "from"), "rub", "needs \"from\",", rub.from)) return problem;
  if (auto problem = readScriptPoint(json_object_get(value, "on"), "rub", "needs \"on\",", rub.on)) return problem;
  // Unlike a drag's "release", none of a rub's three fields may be left out.
  if (auto problem = readMoves(value, "rub", rub.moves)) return problem;
  out = rub;
  return std::nullopt;
}

Problem parseKey(const json_t* value, ScriptAction& out) {
  if (!json_is_string(value) || std::string_view(json_string_value(value)) != "back") {
    return "\"key\" must be \"back\"";
  }
  out = KeyAction{KeyCode::Back};
  return std::nullopt;
}

Problem parseLifecycle(const json_t* value, ScriptAction& out) {
  const std::string_view change = json_is_string(value) ? json_string_value(value) : "";
  if (change == "background") out = LifecycleAction{LifecycleChange::Background};
  else if (change == "foreground") out = LifecycleAction{LifecycleChange::Foreground};
  else return "\"lifecycle\" must be \"background\" or \"foreground\"";
  return std::nullopt;
}

Problem parseHost(const json_t* value, ScriptAction& out) {
  // A string is taken as it stands, so a script can send text that is not a JSON object; an object
  // is written out again in compact form.
  if (json_is_string(value)) {
    out = HostAction{json_string_value(value)};
    return std::nullopt;
  }
  if (!json_is_object(value)) return "\"host\" takes a message object or its text as a string";
  char* text = json_dumps(value, JSON_COMPACT);
  out = HostAction{text};
  // json_dumps returns allocated text that the caller has to free.
  std::free(text);
  return std::nullopt;
}

// A plain file name, so that the shot lands in the data directory and nowhere else.
bool isPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == name.npos;
}

Problem parseScreenshot(const json_t* value, ScriptAction& out) {
  const std::string file = json_is_string(value) ? json_string_value(value) : "";
  if (!isPlainFileName(file)) return "\"screenshot\" takes a plain file name, saved in the data directory";
  // A shot is a PNG picture, so that it never takes the place of the store, the lock or another file of the program.
  if (file.size() <= 4 || !file.ends_with(".png")) return "\"screenshot\" takes a file name ending in \".png\"";
  out = ScreenshotAction{file};
  return std::nullopt;
}

Problem parseQuit(const json_t* value, ScriptAction& out) {
  // Even false is an error, so a line cannot carry a quit that does nothing.
  if (!json_is_true(value)) return "\"quit\" must be true";
  out = QuitAction{};
  return std::nullopt;
}

// Ties an action's key to its reader. A new action needs a row in kActions, and the "no action"
// message in parseLine lists the names by hand.
struct ActionReader {
  std::string_view name;
  Problem (*parse)(const json_t*, ScriptAction&);
};

constexpr ActionReader kActions[] = {
    {"tap", parseTap},           {"drag", parseDrag}, {"rub", parseRub},
    {"key", parseKey},           {"lifecycle", parseLifecycle}, {"host", parseHost},
    {"screenshot", parseScreenshot}, {"quit", parseQuit},
};

// Returns null for an unknown name and leaves the message to the caller.
const ActionReader* actionNamed(std::string_view name) {
  for (const ActionReader& reader : kActions) {
    if (reader.name == name) return &reader;
  }
  return nullptr;
}

// Has to cover each key parseTiming reads; one left out would reach parseLine as an unknown
// action.
bool isTimingKey(std::string_view key) { return key == "at" || key == "after" || key == "wait" || key == "within"; }

Problem readSeconds(const json_t* root, const char* key, double& out) {
  const json_t* value = json_object_get(root, key);
  // An absent key is no error and leaves out as it was, so the caller's default holds.
  if (!value) return std::nullopt;
  if (!json_is_number(value) || json_number_value(value) < 0) {
    return quoted(key) + " must be a number of seconds, 0 or more";
  }
  out = json_number_value(value);
  return std::nullopt;
}

// "at", or "after" with "wait" and "within", or "wait" alone.
Problem parseTiming(const json_t* root, double earliest, ScriptLine& line) {
  const json_t* at = json_object_get(root, "at");
  const json_t* after = json_object_get(root, "after");
  // Only presence counts here; the values are checked further down.
  const bool wait = json_object_get(root, "wait"), within = json_object_get(root, "within");
  if (!at && !after && !wait) return "missing \"at\" (or \"after\" or \"wait\")";
  if (at && (after || wait || within)) return "\"at\" goes alone; \"after\", \"wait\" and \"within\" replace it";
  if (within && !after) return "\"within\" goes with \"after\"";
  // Read ahead of the branches because "after" and a lone "wait" both use it. On an "at" line both
  // keys are absent and the reads change nothing.
  if (auto problem = readSeconds(root, "wait", line.wait)) return problem;
  if (auto problem = readSeconds(root, "within", line.within)) return problem;
  if (after) {
    if (!json_is_object(after) || json_object_size(after) == 0) {
      return "\"after\" takes the fields of a trace event, such as {\"ev\":\"scene\",\"name\":\"MainMenu\"}";
    }
    char* text = json_dumps(after, JSON_COMPACT);
    line.after = text;
    std::free(text);
    return std::nullopt;
  }
  // Only "wait" is left, and it has been read above.
  if (!at) return std::nullopt;
  double seconds = 0;
  if (auto problem = readSeconds(root, "at", seconds)) return problem;
  // Equal times pass, so several lines can share one moment. After a line at 3, a line at 2.5 is
  // refused.
  if (seconds < earliest) {
    return "\"at\" " + formatSeconds(seconds) + " is earlier than the line before (" + formatSeconds(earliest) + ")";
  }
  // Set only for this form; parseScript sees an empty value for the others.
  line.at = seconds;
  return std::nullopt;
}

Problem checkReserved(const ScriptAction& action, std::span<const std::string> reservedFiles) {
  // Other actions pass straight through, as only a screenshot names a file to write.
  const auto* shot = std::get_if<ScreenshotAction>(&action);
  if (!shot || std::find(reservedFiles.begin(), reservedFiles.end(), shot->file) == reservedFiles.end()) {
    return std::nullopt;
  }
  return "\"screenshot\" " + quoted(shot->file) + " is one of the game's own files";
}

Problem parseLine(std::string_view text, double earliest, ScriptLine& line) {
  json_error_t error;
  // The length is passed because the view need not end in a zero byte. Rejecting duplicates makes
  // a second "tap" key an error instead of letting it replace the first. Accepting any value lets
  // a bare number parse, so that the object check below can answer with a clearer message.
  const JsonPtr root(json_loadb(text.data(), text.size(), JSON_REJECT_DUPLICATES | JSON_DECODE_ANY, &error));
  if (!root) return std::string("not valid JSON: ") + error.text;
  if (!json_is_object(root.get())) return "expected an object {\"at\":T,...}";
  // Timing is read by key before the loop, so the order of the fields in a line does not matter.
  if (auto problem = parseTiming(root.get(), earliest, line)) return problem;

  // Points at a key inside root, which outlives the loop.
  const char* found = nullptr;
  const char* key;
  const json_t* value;
  json_object_foreach(root.get(), key, value) {
    if (isTimingKey(key)) continue;
    const ActionReader* reader = actionNamed(key);
    if (!reader) return "unknown action " + quoted(key);
    // Tested before parsing, so a second action never overwrites the one already in line.action.
    if (found) return "two actions, " + quoted(found) + " and " + quoted(key) + "; a line holds one";
    found = key;
    if (auto problem = reader->parse(value, line.action)) return problem;
  }
  if (!found) return "no action (tap, drag, rub, key, lifecycle, host, screenshot or quit)";
  return std::nullopt;
}

}  // namespace

// A new action that plays as touch steps has to be added here as well.
bool isGesture(const ScriptAction& action) {
  return std::holds_alternative<TapAction>(action) || std::holds_alternative<DragAction>(action) ||
         std::holds_alternative<RubAction>(action);
}

std::optional<Script> parseScript(std::string_view text, std::string* error, std::span<const std::string> reservedFiles) {
  Script script;
  int number = 0;
  double earliest = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // When no newline is left, the rest becomes empty and the loop ends after this line.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Counted before blank lines are skipped, so reported numbers match the script as written.
    ++number;
    // Including \r makes an empty line with Windows line endings count as blank.
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    ScriptLine parsed;
    parsed.number = number;
    Problem problem = parseLine(line, earliest, parsed);
    if (!problem) problem = checkReserved(parsed.action, reservedFiles);
    if (problem) {
      // The caller may pass null for error and rely on the empty result alone.
      if (error) *error = "line " + std::to_string(number) + ": " + *problem;
      return std::nullopt;
    }
    // Lines without "at" keep the earlier bound: after "at" 5 and then a "wait", an "at" of 4 is
    // still refused.
    earliest = parsed.at.value_or(earliest);
    script.push_back(std::move(parsed));
  }
  // Text that is empty or blank throughout yields an empty script, not a failure.
  return script;
}

}  // namespace engine
