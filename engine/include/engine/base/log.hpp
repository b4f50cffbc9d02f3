#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogPriority { Verbose, Debug, Info, Warn, Error };

// Platform log: one line on standard error and a trace "log" event. Verbose
// lines, the chatter of libraries, go to the trace only.
void log(LogPriority priority, std::string_view tag, std::string_view text);
inline void logDebug(std::string_view tag, std::string_view text) { log(LogPriority::Debug, tag, text); }
inline void logInfo(std::string_view tag, std::string_view text) { log(LogPriority::Info, tag, text); }
inline void logError(std::string_view tag, std::string_view text) { log(LogPriority::Error, tag, text); }

// Sees every line as it is logged, after it is written; for tests that fail on
// lines a player could not cause. An empty one removes it.
using LogObserver = std::function<void(LogPriority priority, std::string_view tag, std::string_view text)>;
void setLogObserver(LogObserver observer);

// Silences standard error output (the trace still records every line); for benchmarks.
void setLogQuiet(bool quiet);

}  // namespace engine
