#pragma once

#include <cstdio>
#include <string>

namespace engine {

// Seconds in messages about script lines, as short as "%g" writes them.
inline std::string formatSeconds(double seconds) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", seconds);
  return buf;
}

}  // namespace engine
