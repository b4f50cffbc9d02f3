/*
 * Converts between jansson values and the engine's value objects by recursion, one call per nested
 * value. The two directions are not exact inverses, because numbers and booleans become strings on
 * the way in: {"a":1,"b":true} comes back as {"a":"1","b":"1"}.
 */
#include <locale>
#include <sstream>

#include "engine/base/value.hpp"
#include "game/bridge/NDKHelper.hpp"

namespace game {
namespace {

using engine::RefArray;
using engine::RefDictionary;
using engine::RefString;
using engine::valueAs;

std::string realText(double value) {
  std::ostringstream out;
  // A stream starts with the global locale, which could write a decimal comma or group digits; the
  // classic one always writes 2.5 as "2.5".
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

}  // namespace

JsonPtr NDKHelper::GetJsonFromObject(const engine::Ref* object) {
  if (const auto* dictionary = valueAs<RefDictionary>(object)) {
    JsonPtr json(json_object());
    for (const auto& [key, value] : *dictionary) {
      // Takes ownership of the member even when it refuses a key that is not UTF-8.
      if (JsonPtr member = GetJsonFromObject(value.get())) {
        // The key goes with its length, so it needs no terminating zero. release() gives up our
        // reference because the call takes it over; keeping it would free the member twice.
        json_object_setn_new(json.get(), key.data(), key.size(), member.release());
      }
    }
    return json;
  }
  if (const auto* array = valueAs<RefArray>(object)) {
    JsonPtr json(json_array());
    for (const auto& element : *array) {
      // An element that converts to nothing takes no slot, so later ones move up: "a", an
      // unsupported object, "b" becomes ["a","b"]. The append takes over the item's reference.
      if (JsonPtr item = GetJsonFromObject(element.get())) json_array_append_new(json.get(), item.release());
    }
    return json;
  }
  if (const auto* string = valueAs<RefString>(object)) {
    return JsonPtr(json_stringn(string->text().data(), string->text().size()));
  }
  return nullptr;
}

engine::Ptr<engine::Ref> NDKHelper::GetObjectFromJson(const json_t* value) {
  if (!value) return nullptr;
  switch (json_typeof(value)) {
    case JSON_OBJECT: {
      auto dictionary = RefDictionary::create();
      const char* key;
      std::size_t keyLength;
      json_t* member;
      // jansson's iteration does not modify the object; it only lacks const.
      json_object_keylen_foreach(const_cast<json_t*>(value), key, keyLength, member) {
        dictionary->set({key, keyLength}, GetObjectFromJson(member));
      }
      return dictionary;
    }
    case JSON_ARRAY: {
      const std::size_t size = json_array_size(value);
      auto array = RefArray::create(size);
      for (std::size_t i = 0; i < size; ++i) array->append(GetObjectFromJson(json_array_get(value, i)));
      return array;
    }
    case JSON_STRING:
      return RefString::create(std::string(json_string_value(value), json_string_length(value)));
    case JSON_INTEGER:
      // Integers skip the double conversion, so 9007199254740993 keeps its last digit.
      return RefString::create(std::to_string(json_integer_value(value)));
    case JSON_REAL:
      return RefString::create(realText(json_real_value(value)));
    case JSON_TRUE:
      return RefString::create("1");
    case JSON_FALSE:
      return RefString::create("0");
    case JSON_NULL:
      break;
  }
  return nullptr;
}

}  // namespace game
