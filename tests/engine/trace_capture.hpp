#pragma once

#include <jansson.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/base/trace.hpp"
#include "scratch_dir.hpp"

// Records the trace into a scratch file for the lifetime of the object.
class TraceCapture {
 public:
  TraceCapture() { engine::trace::open(dir_.file("trace.jsonl")); }
  ~TraceCapture() { engine::trace::close(); }

  // The lines of one event kind, in order, as written.
  std::vector<std::string> lines(const std::string& kind) const {
    std::vector<std::string> found;
    std::ifstream in(dir_.file("trace.jsonl"));
    for (std::string line; std::getline(in, line);) {
      json_t* event = json_loads(line.c_str(), 0, nullptr);
      const char* ev = json_string_value(json_object_get(event, "ev"));
      if (ev && kind == ev) found.push_back(line);
      json_decref(event);
    }
    return found;
  }

 private:
  ScratchDir dir_;
};
