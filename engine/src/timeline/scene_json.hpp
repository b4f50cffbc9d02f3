#pragma once

#include <jansson.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.hpp"

// Reading the values of a scene document. Every reader returns nullopt when the
// JSON value has the wrong type or range; the caller reports it with the
// reader's "expected ..." text and the place it was reading.
namespace engine::scene_json {

// Where a problem is: a path such as "root/children/2/position", or "3:14"
// (line and column) for a syntax error.
struct Problem {
  std::string place;
  std::string text;
};

// One error line: "file: place: text".
std::string describe(std::string_view file, const Problem& problem);

// "base/key", or key alone at the top level.
std::string child(std::string_view base, std::string_view key);
std::string child(std::string_view base, std::size_t index);
// 'text', for names in problem texts.
std::string quoted(std::string_view text);

std::optional<std::string> stringValue(const json_t* v);
std::optional<double> numberValue(const json_t* v);
std::optional<int> integerValue(const json_t* v);
std::optional<bool> boolValue(const json_t* v);
// [x, y]
std::optional<Vec2> pairValue(const json_t* v);
// A number s (both axes) or [sx, sy].
std::optional<Vec2> scaleValue(const json_t* v);
// A number in 0..255, rounded.
std::optional<std::uint8_t> opacityValue(const json_t* v);
// [r, g, b], integers in 0..255; alpha is 255.
std::optional<Color> colorValue(const json_t* v);

inline constexpr std::string_view kExpectString = "expected a string";
inline constexpr std::string_view kExpectNumber = "expected a number";
inline constexpr std::string_view kExpectInteger = "expected an integer";
inline constexpr std::string_view kExpectBool = "expected true or false";
inline constexpr std::string_view kExpectPair = "expected [x, y]";
inline constexpr std::string_view kExpectScale = "expected a number or [sx, sy]";
inline constexpr std::string_view kExpectOpacity = "expected a number in 0..255";
inline constexpr std::string_view kExpectColor = "expected [r, g, b] with integers in 0..255";
inline constexpr std::string_view kExpectObject = "expected an object";
inline constexpr std::string_view kExpectArray = "expected an array";

// Reads the members of one JSON object found at path; the first problem found
// is kept in the Problem given, and every call after it returns false.
class ObjectReader {
 public:
  ObjectReader(const json_t* object, std::string path, Problem& problem);

  const std::string& path() const { return path_; }
  std::string place(std::string_view key) const { return child(path_, key); }
  // Null when absent (or when this is not an object).
  const json_t* member(std::string_view key) const;
  bool fail(std::string place, std::string text);

  // Reads an optional member; absent leaves out as it is.
  template <class T, class Reader>
  bool read(std::string_view key, Reader reader, std::string_view expected, T& out) {
    const json_t* v = member(key);
    if (!v) return ok();
    const auto value = reader(v);
    if (!value) return fail(place(key), std::string(expected));
    out = *value;
    return ok();
  }
  template <class T, class Reader>
  bool require(std::string_view key, Reader reader, std::string_view expected, T& out) {
    if (!member(key)) return missing(key);
    return read(key, reader, expected, out);
  }
  bool missing(std::string_view key);

  // Reports the first member that known(name) turns down, with the text given.
  template <class Known>
  bool onlyKnown(Known known, std::string_view text = "unknown field") {
    const char* key;
    json_t* value;
    json_object_foreach(const_cast<json_t*>(object_), key, value) {
      if (!known(std::string_view(key))) return fail(place(key), std::string(text));
    }
    return ok();
  }

  // Calls element(value, place) for each element of an optional array member.
  template <class Element>
  bool forEachElement(std::string_view key, Element element) {
    const json_t* array = member(key);
    if (!array) return ok();
    if (!json_is_array(array)) return fail(place(key), std::string(kExpectArray));
    for (std::size_t i = 0; i < json_array_size(array) && ok(); ++i) {
      element(json_array_get(array, i), child(place(key), i));
    }
    return ok();
  }

  // False once any reader sharing the Problem has failed.
  bool ok() const { return problem_.text.empty(); }

 private:
  const json_t* object_;
  std::string path_;
  Problem& problem_;
};

}  // namespace engine::scene_json
