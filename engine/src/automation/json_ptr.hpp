#pragma once

#include <jansson.h>

#include <memory>

namespace engine {

struct JsonRelease {
  void operator()(json_t* value) const { json_decref(value); }
};
// Owns one reference to a jansson value.
using JsonPtr = std::unique_ptr<json_t, JsonRelease>;

}  // namespace engine
