/*
 * Parses a trace line and the wanted fields as JSON and looks up each wanted key in the event;
 * further fields of the event do not matter.
 */
#include "trace_fields.hpp"

#include "json_ptr.hpp"

namespace engine {
namespace {

bool sameValue(const json_t* a, const json_t* b) {
  // Jansson keeps integers and reals as different types, so json_equal alone would tell 1 from
  // 1.0. Numbers nested in arrays or objects still compare that way.
  if (json_is_number(a) && json_is_number(b)) return json_number_value(a) == json_number_value(b);
  return json_equal(a, b);
}

}  // namespace

bool hasTraceFields(std::string_view traceLine, std::string_view fields) {
  const JsonPtr event(json_loadb(traceLine.data(), traceLine.size(), 0, nullptr));
  const JsonPtr wanted(json_loadb(fields.data(), fields.size(), 0, nullptr));
  // Text that does not parse gives null, which is no object and so never matches.
  if (!json_is_object(event.get()) || !json_is_object(wanted.get())) return false;
  const char* key;
  json_t* value;
  json_object_foreach(wanted.get(), key, value) {
    const json_t* found = json_object_get(event.get(), key);
    if (!found || !sameValue(found, value)) return false;
  }
  return true;
}

}  // namespace engine
