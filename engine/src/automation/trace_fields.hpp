#pragma once

#include <string_view>

namespace engine {

// Whether a trace line (a JSON object) holds every field of fields (a JSON
// object) with an equal value. Numbers compare by value, as the trace writes 1.0 as 1.
bool hasTraceFields(std::string_view traceLine, std::string_view fields);

}  // namespace engine
