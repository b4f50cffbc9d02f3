#include "engine/base/log.hpp"

#include <cstdio>

#include "engine/base/trace.hpp"

namespace engine {
namespace {
bool quiet = false;
LogObserver observer;

const char* priorityLetter(LogPriority p) {
  switch (p) {
    case LogPriority::Verbose: return "V";
    case LogPriority::Debug: return "D";
    case LogPriority::Info: return "I";
    case LogPriority::Warn: return "W";
    case LogPriority::Error: return "E";
  }
  return "?";
}
}  // namespace

void setLogQuiet(bool q) { quiet = q; }
void setLogObserver(LogObserver o) { observer = std::move(o); }

void log(LogPriority priority, std::string_view tag, std::string_view text) {
  if (!quiet && priority != LogPriority::Verbose) {
    std::fprintf(stderr, "%s/%.*s: %.*s\n", priorityLetter(priority), static_cast<int>(tag.size()),
                 tag.data(), static_cast<int>(text.size()), text.data());
  }
  trace::log(tag, text);
  if (observer) observer(priority, tag, text);
}

}  // namespace engine
