#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogPriority { Verbose, Debug, Info, Warn, Error };

// Platform log: a trace "log" event and, from the terminal level up, one line
// on standard error. On that line control characters, line breaks and
// backslashes are escaped (\n, \x1b, \\), so that text from outside (a feed,
// a host message) can neither forge a line nor move the cursor.
void log(LogPriority priority, std::string_view tag, std::string_view text);
inline void logDebug(std::string_view tag, std::string_view text) { log(LogPriority::Debug, tag, text); }
inline void logInfo(std::string_view tag, std::string_view text) { log(LogPriority::Info, tag, text); }
inline void logError(std::string_view tag, std::string_view text) { log(LogPriority::Error, tag, text); }

// Sees every line as it is logged, after it is written; for tests that fail on
// lines a player could not cause. An empty one removes it.
using LogObserver = std::function<void(LogPriority priority, std::string_view tag, std::string_view text)>;
void setLogObserver(LogObserver observer);

// The lowest priority that reaches standard error: Warn unless set.
void setLogTerminalLevel(LogPriority lowest);

// The text as it goes on a terminal line, escaped as above.
std::string escapedForTerminal(std::string_view text);

// Silences standard error output (the trace still records every line); for benchmarks.
void setLogQuiet(bool quiet);

}  // namespace engine
