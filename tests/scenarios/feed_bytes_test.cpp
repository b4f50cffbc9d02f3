// A promotion feed of bytes that are not UTF-8, served over HTTP on loopback:
// the game stores and opens what it says, and every trace line stays JSON.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/loopback_server.hpp"
#include "engine/render/image.hpp"
#include "engine/scratch_dir.hpp"
#include "script_lines.hpp"
#include "support/scenario.hpp"

namespace {

using namespace scenes;

TEST(FeedBytes, AFeedThatIsNotUtf8LeavesEveryTraceLineValid) {
  const ScratchDir served;
  const LoopbackServer server(served.path().string());
  const std::string bad = "\xff\xfe caf\xe9 \xc3(";
  const engine::Image picture{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 200)};
  ASSERT_TRUE(engine::savePng(picture, served.file("p.png")));
  ASSERT_TRUE(engine::savePng(picture, served.file("l.png")));
  served.write("mobileGameAd.xml", "<name>Sunny " + bad + "</name><name>Two</name><portrait>p.png</portrait>"
                                   "<landscape>l.png</landscape><link>market://details?id=com.bad" + bad + "</link>");
  served.write("mobileGameAd2.xml", "<name>App " + bad + "</name><image>i" + bad + ".png</image><link>x" + bad +
                                        "</link>");
  constexpr double kBannerReady = 6.5 + 8.0;
  // scenario::play fails the test at a trace line that does not parse.
  const scenario::Result run = scenario::play(
      {.script = {tap(4.5, "cookiesOkButton"), tap(5.0, "play"), tap(kBannerReady + 0.5, "white")},
       .seconds = kBannerReady + 1.5,
       .args = {"--phone-flow", "--promo-url", server.url("/files/")}});
  ASSERT_EQ(run.status, 0) << run.err;
  const scenario::Event* stored = run.trace.find("set", "key", "rulesloadBiggerBannerResponce");
  ASSERT_NE(stored, nullptr) << run.trace.dump();
  EXPECT_NE(stored->str("value").find("Sunny \ufffd\ufffd caf\ufffd \ufffd("), std::string::npos) << stored->text();
  const auto opened = run.trace.all("url");
  ASSERT_EQ(opened.size(), 1u) << run.trace.dump();
  EXPECT_EQ(opened[0]->str("url"), "market://details?id=com.bad\ufffd\ufffd caf\ufffd \ufffd(");
  const auto strange = run.trace.where([](const scenario::Event& e) {
    return e.kind() == "download" && e.str("url").ends_with("/files/i\ufffd\ufffd caf\ufffd \ufffd(.png");
  });
  EXPECT_EQ(strange.size(), 1u) << run.trace.dump();
}

// A feed's text that reaches the terminal stays one line there: its line
// breaks and escape bytes are written out, so it can neither forge a log line
// nor move the cursor.
TEST(FeedBytes, AFeedCannotForgeALogLine) {
  const ScratchDir served;
  const LoopbackServer server(served.path().string());
  served.write("mobileGameAd2.xml",
               "<name>App</name><image>ftp://x/a.png\nE/forged: line\x1b[2J</image><link>market://x</link>");
  const scenario::Result run =
      scenario::play({.seconds = 1, .args = {"--verbose", "--promo-url", server.url("/files/")}});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("I/Promotion: picture refused: ftp://x/a.png\\nE/forged: line\\x1b[2J\n"), std::string::npos)
      << run.err;
  EXPECT_EQ(run.err.find("\nE/forged"), std::string::npos);
  EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
}

}  // namespace
