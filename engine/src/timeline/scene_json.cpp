/*
 * Converts jansson values into checked C++ values and words the problems found on the way. The
 * value functions report nothing themselves: a wrong type, a value out of range or a null pointer
 * gives nullopt, and the caller adds the place and the expected form. ObjectReader does that for
 * the members of one object and keeps the first problem.
 */
#include "scene_json.hpp"

#include <cmath>

namespace engine::scene_json {

std::string describe(std::string_view file, const Problem& problem) {
  std::string line(file);
  if (!problem.place.empty()) line.append(": ").append(problem.place);
  return line.append(": ").append(problem.text);
}

// Joins a path: "root" and "type" give "root/type", while an empty base gives just "type".
std::string child(std::string_view base, std::string_view key) {
  if (base.empty()) return std::string(key);
  return std::string(base).append("/").append(key);
}

std::string child(std::string_view base, std::size_t index) { return child(base, std::to_string(index)); }

std::string quoted(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  return out.append(1, '\'').append(text).append(1, '\'');
}

std::optional<std::string> stringValue(const json_t* v) {
  if (!json_is_string(v)) return std::nullopt;
  return std::string(json_string_value(v), json_string_length(v));
}

std::optional<double> numberValue(const json_t* v) {
  if (!json_is_number(v)) return std::nullopt;
  return json_number_value(v);
}

// A number written as 3.0 is a real to jansson and is refused. The range is checked before
// narrowing, so 2147483648 is refused and not wrapped.
std::optional<int> integerValue(const json_t* v) {
  if (!json_is_integer(v)) return std::nullopt;
  const json_int_t i = json_integer_value(v);
  if (i < INT32_MIN || i > INT32_MAX) return std::nullopt;
  return static_cast<int>(i);
}

std::optional<bool> boolValue(const json_t* v) {
  if (!json_is_boolean(v)) return std::nullopt;
  return json_is_true(v);
}

std::optional<Vec2> pairValue(const json_t* v) {
  if (!json_is_array(v) || json_array_size(v) != 2) return std::nullopt;
  const auto x = numberValue(json_array_get(v, 0));
  const auto y = numberValue(json_array_get(v, 1));
  if (!x || !y) return std::nullopt;
  return Vec2{*x, *y};
}

// A single number scales both axes: 2 gives {2, 2}.
std::optional<Vec2> scaleValue(const json_t* v) {
  if (const auto s = numberValue(v)) return Vec2{*s, *s};
  return pairValue(v);
}

namespace {
// The range is checked before rounding: 127.5 becomes 128, but 255.4 is refused although it would
// round to 255.
std::optional<std::uint8_t> byteValue(const json_t* v, bool integerOnly) {
  const auto n = integerOnly ? (json_is_integer(v) ? numberValue(v) : std::nullopt) : numberValue(v);
  if (!n || *n < 0 || *n > 255) return std::nullopt;
  return static_cast<std::uint8_t>(std::lround(*n));
}
}  // namespace

std::optional<std::uint8_t> opacityValue(const json_t* v) { return byteValue(v, false); }

// Takes exactly three integers; alpha is always 255, and a fourth element is refused.
std::optional<Color> colorValue(const json_t* v) {
  if (!json_is_array(v) || json_array_size(v) != 3) return std::nullopt;
  std::uint8_t c[3];
  for (std::size_t i = 0; i < 3; ++i) {
    const auto b = byteValue(json_array_get(v, i), true);
    if (!b) return std::nullopt;
    c[i] = *b;
  }
  return Color{c[0], c[1], c[2], 255};
}

}  // namespace engine::scene_json

namespace engine::scene_json {

ObjectReader::ObjectReader(const json_t* object, std::string path, Problem& problem)
    : object_(object), path_(std::move(path)), problem_(problem) {
  if (!json_is_object(object)) fail(path_, std::string(kExpectObject));
}

// The pointer is borrowed from the JSON tree and must not outlive it. An object that is none has
// no members, so a reader that failed at construction can still be asked.
const json_t* ObjectReader::member(std::string_view key) const {
  if (!json_is_object(object_)) return nullptr;
  return json_object_getn(object_, key.data(), key.size());
}

// Returns false in every case, so a caller can report and leave in one statement.
bool ObjectReader::fail(std::string place, std::string text) {
  if (ok()) problem_ = {std::move(place), std::move(text)};
  return false;
}

// An absent field has no place of its own, so the object's path is given.
bool ObjectReader::missing(std::string_view key) {
  return fail(path_, "missing field " + quoted(key));
}

}  // namespace engine::scene_json
