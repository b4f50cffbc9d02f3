// The platform log on the terminal: warnings and errors by default, the rest
// once asked for; text from outside stays on one escaped line.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/log.hpp"

namespace {

using engine::LogPriority;

// Goes through the real log call with a fixed tag, so the returned text includes the priority
// letter, the tag and the line end.
std::string terminalOf(LogPriority priority, std::string_view text) {
  ::testing::internal::CaptureStderr();
  engine::log(priority, "feed", text);
  return ::testing::internal::GetCapturedStderr();
}

TEST(Log, OnlyWarningsAndErrorsReachTheTerminalUnlessAskedFor) {
  EXPECT_EQ(terminalOf(LogPriority::Info, "fetched"), "");
  EXPECT_EQ(terminalOf(LogPriority::Debug, "fetched"), "");
  EXPECT_EQ(terminalOf(LogPriority::Warn, "slow"), "W/feed: slow\n");
  EXPECT_EQ(terminalOf(LogPriority::Error, "gone"), "E/feed: gone\n");
  // The level is shared by the whole process, so the test puts it back to Warn at its end for the
  // sake of the others.
  engine::setLogTerminalLevel(LogPriority::Debug);
  EXPECT_EQ(terminalOf(LogPriority::Debug, "fetched"), "D/feed: fetched\n");
  EXPECT_EQ(terminalOf(LogPriority::Verbose, "chatter"), "") << "library chatter stays in the trace";
  engine::setLogTerminalLevel(LogPriority::Warn);
}

TEST(Log, TextFromOutsideCannotForgeALineNorMoveTheCursor) {
  struct Case {
    const char* text;
    const char* line;
  };
  // A backslash in the input is doubled, so a typed \n cannot be mistaken for an escaped line
  // break. C2 9B is U+009B, the single-character form of ESC [, and is escaped as one code point,
  // while printable UTF-8 passes through unchanged.
  const Case cases[] = {
      {"name\nE/host: forged", "W/feed: name\\nE/host: forged\n"},
      {"\x1b[2J\x1b[Hclear", "W/feed: \\x1b[2J\\x1b[Hclear\n"},
      {"back\rtab\tbell\x07" "del\x7f", "W/feed: back\\rtab\\tbell\\x07del\\x7f\n"},
      {"csi \xc2\x9b" "2J", "W/feed: csi \\u009b2J\n"},
      {"a\\nb", "W/feed: a\\\\nb\n"},
      {"caf\xc3\xa9 \xe2\x9c\xbf", "W/feed: caf\xc3\xa9 \xe2\x9c\xbf\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(terminalOf(LogPriority::Warn, c.text), c.line);
  }
}

}  // namespace
