// The examples of docs/automation.md, played: every script block runs to a
// clean end in the binary, every trace block that follows it is found in that
// run's trace, and the scripts of the C++ example run as well.
#include <gtest/gtest.h>
#include <jansson.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "in_process.hpp"
#include "support/scenario.hpp"

namespace {

struct Block {
  std::string language;  // what follows the opening fence
  std::vector<std::string> lines;
  int line = 0;          // of the opening fence, for messages
};

std::vector<Block> fencedBlocks(const std::filesystem::path& file) {
  std::vector<Block> blocks;
  std::ifstream in(file);
  bool inside = false;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.starts_with("```")) {
      if (!inside) blocks.push_back({line.substr(3), {}, number});
      inside = !inside;
    } else if (inside) {
      blocks.back().lines.push_back(line);
    }
  }
  return blocks;
}

// The raw strings R"(...)" of a C++ example: its script lines.
std::vector<std::string> rawStrings(const Block& block) {
  std::vector<std::string> found;
  for (const std::string& line : block.lines) {
    for (std::size_t at = line.find("R\"("); at != std::string::npos; at = line.find("R\"(", at)) {
      const std::size_t end = line.find(")\"", at + 3);
      if (end == std::string::npos) break;
      found.push_back(line.substr(at + 3, end - at - 3));
      at = end;
    }
  }
  return found;
}

// An expected line matches an event of the same time (within a frame and a half)
// whose fields are the same; a string may be the end of a path ("menu.png").
bool matches(const scenario::Event& event, json_t* expected) {
  const char* key;
  json_t* value;
  json_object_foreach(expected, key, value) {
    const json_t* actual = json_object_get(event.json(), key);
    if (!actual) return false;
    if (std::string_view(key) == "t") {
      if (std::abs(json_number_value(actual) - json_number_value(value)) > 0.05) return false;
    } else if (json_is_string(value) && json_is_string(actual)) {
      const std::string a = json_string_value(actual), e = json_string_value(value);
      if (a != e && !a.ends_with("/" + e)) return false;
    } else if (!json_equal(actual, value)) {
      return false;
    }
  }
  return true;
}

void expectInTrace(const Block& block, const scenario::Result& run) {
  for (const std::string& line : block.lines) {
    json_t* expected = json_loads(line.c_str(), 0, nullptr);
    ASSERT_TRUE(json_is_object(expected)) << "docs line " << block.line << ": not a JSON object: " << line;
    bool found = false;
    for (const scenario::Event& event : run.trace.events()) found = found || matches(event, expected);
    json_decref(expected);
    EXPECT_TRUE(found) << "docs line " << block.line << ": " << line << " is not in the trace\n" << run.trace.dump();
  }
}

TEST(DocsExamples, EveryScriptPlaysAndEveryTraceShowsWhatItsRunWrote) {
  if (!InProcessGame::haveAssets()) GTEST_SKIP() << "no generated assets";
  const std::vector<Block> blocks = fencedBlocks(std::filesystem::path(GLIMMORA_DOCS_DIR) / "automation.md");
  struct Example {
    const Block* script;
    std::vector<const Block*> traces;
    std::future<scenario::Result> run;
  };
  std::vector<Example> examples;
  for (const Block& block : blocks) {
    const bool cpp = block.language == "cpp";
    if (block.language == "script" || cpp) {
      // The examples take a few seconds each, most of them waiting: they run side by side.
      const std::vector<std::string> lines = cpp ? rawStrings(block) : block.lines;
      examples.push_back({&block, {}, std::async(std::launch::async, [lines] {
                            return scenario::play({.script = lines, .seconds = 60});
                          })});
    } else if (block.language == "trace") {
      ASSERT_FALSE(examples.empty()) << "docs line " << block.line << ": a trace block before any script";
      examples.back().traces.push_back(&block);
    }
  }
  ASSERT_GE(examples.size(), 4u) << "the page's examples were not found";
  for (Example& example : examples) {
    SCOPED_TRACE("docs line " + std::to_string(example.script->line));
    const scenario::Result run = example.run.get();
    EXPECT_FALSE(example.script->lines.empty());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("E/"), std::string::npos) << run.err;
    for (const Block* trace : example.traces) expectInTrace(*trace, run);
  }
}

}  // namespace
