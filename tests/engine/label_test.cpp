/*
 * Checks how a label finds its font and derives its content size from text, font size and weight.
 * Sizes are mostly compared with those of another label or with an earlier size of the same one,
 * so the tests do not depend on exact glyph metrics. The font path is shared by all labels, so a
 * test that overrides it resets it before checking the results.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/trace.hpp"
#include "engine/nodes/font.hpp"
#include "engine/nodes/label.hpp"
#include "scratch_dir.hpp"

using namespace engine;

TEST(Label, FindsTheSystemFont) {
  const std::string& regular = labelFontPath(false);
  const std::string& bold = labelFontPath(true);
  ASSERT_FALSE(regular.empty()) << "fonts-dejavu-core is missing (scripts/setup installs it)";
  EXPECT_TRUE(std::filesystem::is_regular_file(regular));
  EXPECT_NE(regular.find("DejaVuSans"), std::string::npos);
  EXPECT_NE(bold.find("Bold"), std::string::npos);
  EXPECT_EQ(Label::create("x")->fontPath(), regular);
}

TEST(Label, IsMeasuredByTheFont) {
  auto hello = Label::create("Hello", 24);
  const Size one = hello->contentSize();
  EXPECT_GT(one.width, 24);
  EXPECT_GT(one.height, 24);
  EXPECT_EQ(hello->anchorPoint(), (Vec2{0.5, 0.5}));

  // A font scales with its size, give or take a pixel of hinting per glyph.
  hello->setFontSize(48);
  EXPECT_NEAR(hello->contentSize().width, 2 * one.width, 5);
  EXPECT_NEAR(hello->contentSize().height, 2 * one.height, 2);
  hello->setFontSize(24);
  // Going back to 24 must give exactly the first size, so nothing may build up from one change to
  // the next.
  EXPECT_EQ(hello->contentSize(), one);

  hello->setBold(true);
  EXPECT_GT(hello->contentSize().width, one.width);
  EXPECT_NE(hello->fontPath(), labelFontPath(false));
  hello->setBold(false);

  // Narrow and wide letters differ in a proportional face.
  EXPECT_LT(Label::create("iiiii", 24)->contentSize().width, Label::create("WWWWW", 24)->contentSize().width);
}

TEST(Label, LinesStackAndTheWidestSetsTheWidth) {
  const Size wide = Label::create("a wider line", 24)->contentSize();
  const Size both = Label::create("short\na wider line", 24)->contentSize();
  const Size three = Label::create("short\na wider line\nx", 24)->contentSize();
  EXPECT_EQ(both.width, wide.width);
  EXPECT_GT(both.height, wide.height);
  EXPECT_EQ(three.height - both.height, both.height - wide.height);  // one line skip each
}

TEST(Label, WithoutAFontSizesAreEstimatedAndTheLackLoggedOnce) {
  const ScratchDir dir;
  const std::string tracePath = dir.file("trace.jsonl");
  ASSERT_TRUE(trace::open(tracePath));
  // An empty path leaves labels without a font; both are created before the reset so that both get
  // an estimated size.
  setLabelFontPath("");
  auto first = Label::create("four", 20);
  auto second = Label::create("four\neight ch", 20);
  resetLabelFontPath();
  // Closed before it is read back, so that the file holds what was written.
  trace::close();

  EXPECT_TRUE(first->fontPath().empty());
  EXPECT_GT(first->contentSize().width, 0);
  // The first label has 4 characters and the longer line of the second, "eight ch", has 8, so the
  // estimated width doubles with the character count. The height doubles because there are two
  // lines.
  EXPECT_EQ(second->contentSize().width, first->contentSize().width * 2);
  EXPECT_EQ(second->contentSize().height, first->contentSize().height * 2);

  std::ifstream in(tracePath);
  int lines = 0;
  for (std::string line; std::getline(in, line);) lines += line.find("\"label\"") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_FALSE(Label::create("back", 20)->fontPath().empty());
}

TEST(Label, AFileThatIsNoFontCountsAsNone) {
  const ScratchDir dir;
  dir.write("not-a-font.ttf", "plain text");
  setLabelFontPath(dir.file("not-a-font.ttf"));
  auto label = Label::create("text", 20);
  resetLabelFontPath();
  EXPECT_TRUE(label->fontPath().empty());
  EXPECT_GT(label->contentSize().width, 0);
}
