#pragma once

#include <jansson.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.hpp"
#include "game/bridge/NDKCallbackNode.hpp"

namespace game {

struct JsonRelease {
  void operator()(json_t* value) const { json_decref(value); }
};
// An owned reference to a jansson value.
using JsonPtr = std::unique_ptr<json_t, JsonRelease>;

// The registry of selectors for incoming bridge messages and the conversions
// between JSON and the engine's value objects (engine/base/value.hpp). Main
// thread only; the list lives for the process.
class NDKHelper {
 public:
  // Searched from the front; never cleared as a whole.
  static std::vector<NDKCallbackNode> selectorList;

  // Appends a selector; target is not owned.
  static void AddSelector(const std::string& group, const std::string& name, Selector selector,
                          engine::Node* target);
  template <class T>
  static void AddSelector(const std::string& group, const std::string& name,
                          void (T::*member)(engine::Node*, engine::Ref*), T* target) {
    AddSelector(group, name, memberSelector(member), target);
  }
  // Removes every selector of group and no other; each removal moves the last
  // selector into the freed place.
  static void RemoveSelectorsInGroup(std::string_view group);
  // Moves the last selector into place index and drops the last place; an index
  // out of range does nothing.
  static void RemoveAtIndex(std::size_t index);

  // Dispatches an incoming message (either value may be null). The first
  // selector of that name takes it. Parameters holding "bundleid" report the
  // banner size: stored in "adData" (a string read for its leading decimal
  // integer, an integer as it is, anything else 0) with "scaleY" = true, and no
  // selector runs. Otherwise the selector runs on its target, with the converted
  // parameters, at the target's next action update; a destroyed target drops the
  // message.
  static void HandleMessage(const json_t* name, const json_t* parameters);

  // Dictionary to object, array to array, string to string, in that order of
  // test; anything else, null included, gives null. A member or element without
  // a value (or with a key or text that is not UTF-8) is left out.
  static JsonPtr GetJsonFromObject(const engine::Ref* object);
  // Object to dictionary, array to array, and every scalar to a string: true
  // "1", false "0", integers in decimal, reals with six significant digits
  // ("3.14159", "1e+20"). JSON null and a null pointer give null.
  static engine::Ptr<engine::Ref> GetObjectFromJson(const json_t* value);
};

}  // namespace game
