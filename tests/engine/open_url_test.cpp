/*
 * Checks which addresses openURL hands to the desktop's launcher and what it traces. The fixture
 * puts its own launcher script in a scratch folder at the front of PATH, and the script writes its
 * arguments to a record file. Whether that file exists tells if anything was launched, and its
 * content tells what was passed on.
 */
#include "engine/web/open_url.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "director_fixture.hpp"
#include "engine/web/web_host.hpp"
#include "loopback_server.hpp"
#include "scratch_dir.hpp"
#include "trace_capture.hpp"

using namespace engine;

namespace {

// Puts a stand-in xdg-open first on PATH that records its arguments, one a
// line after their count, so the test sees exactly what the browser would get.
class OpenUrlTest : public DirectorTest {
 protected:
  void SetUp() override {
    DirectorTest::SetUp();
    bin.write("xdg-open", "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > \"$OPEN_URL_RECORD\"\n");
    chmod(bin.file("xdg-open").c_str(), 0755);
    savedPath = std::getenv("PATH");
    setenv("PATH", (bin.path().string() + ":" + savedPath).c_str(), 1);
    setenv("OPEN_URL_RECORD", record.c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", savedPath.c_str(), 1);
    unsetenv("OPEN_URL_RECORD");
    web::setDesktop(false);
    DirectorTest::TearDown();
  }
  bool launched() const { return std::filesystem::exists(record); }

  ScratchDir bin;
  // Initialised from bin, which must therefore stay declared before it.
  std::string record = bin.file("record.txt");
  std::string savedPath;
};

TEST_F(OpenUrlTest, HeadlessOnlyTraces) {
  TraceCapture trace;
  EXPECT_FALSE(openURL("https://example.org/app"));
  const auto lines = trace.lines("url");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].ends_with(R"("ev":"url","url":"https://example.org/app"})")) << lines[0];
  // The condition never holds, so this just runs frames for 0.2 seconds, time in which a launcher
  // started by mistake could leave its record.
  runFramesUntil([] { return false; }, 0.2);
  EXPECT_FALSE(launched());
}

TEST_F(OpenUrlTest, DesktopHandsWebAddressesVerbatimToTheBrowser) {
  web::setDesktop(true);
  // If the first address went through a shell, $(touch pwned) would create the file checked for
  // below. The count of 1 in the record shows that the address was not split either.
  for (const std::string url : {"http://127.0.0.1/?q=$(touch pwned)&a=1;b|c `x` 'y'", "HTTPS://EXAMPLE.ORG/"}) {
    std::filesystem::remove(record);
    ASSERT_TRUE(openURL(url));
    // The task stays scheduled until the launcher has been reaped, so the record is complete when
    // it is read.
    ASSERT_TRUE(runFramesUntil([&] { return !director().scheduler().isScheduled("engine.open-url"); }, 5))
        << "the launcher was not reaped";
    EXPECT_EQ(bin.read("record.txt"), "1\n" + url + "\n");
  }
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(OpenUrlTest, DesktopOnlyLogsOtherSchemes) {
  web::setDesktop(true);
  TraceCapture trace;
  // The last address has an http scheme and is still refused, because of its line break.
  for (const char* url : {"market://details?id=com.zorvik.glimmora", "javascript:alert(1)", "file:///etc/passwd",
                          "http://example.org/\nsecond line"}) {
    EXPECT_FALSE(openURL(url)) << url;
  }
  EXPECT_EQ(trace.lines("url").size(), 4u);
  EXPECT_EQ(trace.lines("log").size(), 4u);
  runFramesUntil([] { return false; }, 0.2);
  EXPECT_FALSE(launched());
}

}  // namespace
