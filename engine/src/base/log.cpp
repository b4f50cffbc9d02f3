/*
 * Passes each message to stderr, to the trace and to an observer if one is set. The quiet flag and
 * the terminal level limit only the stderr copy, and only that copy is escaped; trace and observer
 * get the text as it came.
 */
#include "engine/base/log.hpp"

#include <cstdio>

#include "engine/base/trace.hpp"

namespace engine {
namespace {
bool quiet = false;
LogPriority terminalLevel = LogPriority::Warn;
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
void setLogTerminalLevel(LogPriority lowest) { terminalLevel = lowest; }

std::string escapedForTerminal(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // C1 controls written as UTF-8 (U+0080 to U+009F) act on some terminals as their escapes do.
    const bool c1 = c == 0xC2 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80;
    // Backslashes are doubled so that an escape written here can be told from the same characters
    // in the message.
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7F || c1) {
      const auto code = c1 ? static_cast<unsigned char>(text[++i]) : c;
      out += c1 ? "\\u00" : "\\x";
      out += kHex[code >> 4];
      out += kHex[code & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

void setLogObserver(LogObserver o) { observer = std::move(o); }

void log(LogPriority priority, std::string_view tag, std::string_view text) {
  // Verbose messages stay off the terminal even when the level is set to Verbose.
  if (!quiet && priority != LogPriority::Verbose && priority >= terminalLevel) {
    const std::string line =
        std::string(priorityLetter(priority)) + "/" + escapedForTerminal(tag) + ": " + escapedForTerminal(text) + "\n";
    std::fputs(line.c_str(), stderr);
  }
  trace::log(tag, text);
  if (observer) observer(priority, tag, text);
}

}  // namespace engine
