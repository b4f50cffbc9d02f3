/*
 * Checks screen captures from request to file: captureScreen queues a request, the next drawFrame
 * takes the picture, and the handler is called from a later drawFrame or from finishCaptures. The
 * file may be finished after the frame returns, so a test has to keep drawing or call
 * finishCaptures before it looks at results. Those results are cross-checked in what the handler
 * received, the picture on disk, the listing of the output directory and the trace.
 */
#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/render_fixture.hpp"
#include "trace_capture.hpp"

namespace render_test {
namespace {

namespace fs = std::filesystem;

// The handler keeps a pointer to its Done, which must therefore neither move nor go away before
// the capture completes. Counting calls rather than setting a flag lets a test notice a second
// completion.
struct Done {
  int calls = 0;
  bool ok = false;
  std::string path;
  auto handler() {
    return [this](bool success, const std::string& written) {
      ++calls;
      ok = success;
      path = written;
    };
  }
};

// Files in a directory, by name.
std::vector<std::string> filesIn(const fs::path& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  // A directory that can't be opened gives an empty list, the same as an empty one. The order of
  // iteration is unspecified, hence the sort.
  for (const auto& entry : fs::directory_iterator(dir, ec)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class ScreenCapture : public RenderFixture {
 protected:
  // The latest "capture" trace line, checked for its result and path.
  void expectTraced(bool ok, const std::string& path) {
    const auto lines = trace.lines("capture");
    // A failed ASSERT returns from this helper only, which is enough to keep back() off an empty
    // list; the calling test runs on, marked as failed.
    ASSERT_FALSE(lines.empty());
    const std::string fields = std::string(R"("ok":)") + (ok ? "true" : "false") + R"(,"path":")" + path + "\"";
    EXPECT_NE(lines.back().find(fields), std::string::npos) << lines.back();
  }
  TraceCapture trace;
};

TEST_F(ScreenCapture, WritesTheNextDrawnFrameThenReports) {
  writePng("red.png", 40, 40, kRed);
  addSprite("red.png", {100, 100});
  auto renderer = FrameRenderer::createSoftware(480, 320);
  EXPECT_FALSE(renderer->wantsFrame());

  Done done;
  captureScreen(done.handler(), "shot.png");
  EXPECT_TRUE(renderer->wantsFrame());
  Director::instance().mainLoop();
  EXPECT_EQ(done.calls, 0) << "stepping the scene draws nothing";

  renderer->drawFrame();
  EXPECT_EQ(done.calls, 0) << "the frame does not wait for the file";
  EXPECT_FALSE(renderer->wantsFrame());
  // Later frames complete it once the file is written.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The handler runs inside drawFrame, so waiting without drawing would never end. The deadline
  // turns a lost capture into a failure of the check below instead of a hang.
  while (done.calls == 0 && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    renderer->drawFrame();
  }
  ASSERT_EQ(done.calls, 1);
  EXPECT_TRUE(done.ok);
  EXPECT_EQ(done.path, FileUtils::instance().writablePath() + "shot.png");
  const auto shot = loadImage(done.path);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 480);
  EXPECT_EQ(shot->height, 320);
  EXPECT_TRUE(near(at(*shot, {100, 100}), kRed));
  EXPECT_EQ(shot->pixel(0, 0)[3], 255) << "the picture is opaque";
  // Comparing the whole listing also catches a leftover such as shot.png.partial.
  EXPECT_EQ(filesIn(root / "out"), std::vector<std::string>{"shot.png"});
  expectTraced(true, done.path);

  renderer->drawFrame();
  renderer->finishCaptures();
  EXPECT_EQ(done.calls, 1) << "a capture completes once";
}

TEST_F(ScreenCapture, CapturesIntoOneNameCompleteInOrderAndLeaveTheLaterFrame) {
  writePng("red.png", 40, 40, kRed);
  auto sprite = addSprite("red.png", {100, 100});
  auto renderer = FrameRenderer::createSoftware(480, 320);
  std::vector<std::string> order;
  captureScreen([&](bool ok, const std::string&) { order.push_back(ok ? "red" : "failed"); }, "shot.png");
  renderer->drawFrame();
  // Hiding the sprite between the frames makes the pictures differ at (100, 100), so the colour in
  // the one remaining file tells which frame was written last.
  sprite->setVisible(false);
  captureScreen([&](bool ok, const std::string&) { order.push_back(ok ? "black" : "failed"); }, "shot.png");
  renderer->drawFrame();
  renderer->finishCaptures();
  EXPECT_EQ(order, (std::vector<std::string>{"red", "black"}));
  EXPECT_TRUE(near(at(loadImage((root / "out" / "shot.png").string()).value(), {100, 100}), kBlack));
  EXPECT_EQ(filesIn(root / "out"), std::vector<std::string>{"shot.png"});
}

// A flood of requests: those past the bound are refused at once, each with a
// log line, and answered false at the next frame; the frame waits for the
// bounded number of files only, and the bound frees up as files are done.
TEST_F(ScreenCapture, AFloodIsBoundedAndThoseRefusedAreAnsweredFalse) {
  auto renderer = FrameRenderer::createSoftware(480, 320);
  constexpr std::size_t kAsked = kMaxCapturesUnderWay + 40;
  // Sized once and never grown, because each handler points at its element.
  std::vector<Done> done(kAsked);
  for (std::size_t i = 0; i < kAsked; ++i) captureScreen(done[i].handler(), "flood" + std::to_string(i) + ".png");
  // No frame has been drawn yet, so these 40 lines come from the requests themselves.
  EXPECT_EQ(trace.lines("log").size(), kAsked - kMaxCapturesUnderWay);
  renderer->drawFrame();
  renderer->finishCaptures();
  for (std::size_t i = 0; i < kAsked; ++i) {
    EXPECT_EQ(done[i].calls, 1) << i;
    EXPECT_EQ(done[i].ok, i < kMaxCapturesUnderWay) << i;
  }
  EXPECT_EQ(filesIn(root / "out").size(), kMaxCapturesUnderWay);
  // Refused requests are traced too, so there are 40 more trace lines than files.
  EXPECT_EQ(trace.lines("capture").size(), kAsked);

  Done later;
  captureScreen(later.handler(), "later.png");
  renderer->drawFrame();
  renderer->finishCaptures();
  EXPECT_TRUE(later.ok);
}

TEST_F(ScreenCapture, CaptureAskedForByTheHandlerTakesTheFrameAfterAndReplacesTheFile) {
  writePng("red.png", 40, 40, kRed);
  auto sprite = addSprite("red.png", {100, 100});
  auto renderer = FrameRenderer::createSoftware(480, 320);

  Done second;
  std::string firstPath;
  captureScreen(
      [&](bool ok, const std::string& path) {
        // This leaves only the handler; firstPath then stays empty, and the check after
        // finishCaptures stops the test.
        ASSERT_TRUE(ok);
        firstPath = path;
        EXPECT_TRUE(near(at(loadImage(path).value(), {100, 100}), kRed));
        sprite->setVisible(false);
        captureScreen(second.handler(), "shot.png");
      },
      "shot.png");
  renderer->drawFrame();
  renderer->finishCaptures();
  ASSERT_FALSE(firstPath.empty());
  // The request made inside the handler outlives the finishCaptures call that ran it and waits for
  // another frame, in which the sprite is already hidden.
  EXPECT_EQ(second.calls, 0);
  EXPECT_TRUE(renderer->wantsFrame());

  renderer->drawFrame();
  renderer->finishCaptures();
  ASSERT_EQ(second.calls, 1);
  EXPECT_EQ(second.path, firstPath);
  EXPECT_TRUE(near(at(loadImage(second.path).value(), {100, 100}), kBlack));
  EXPECT_EQ(filesIn(root / "out"), std::vector<std::string>{"shot.png"});
}

TEST_F(ScreenCapture, UnwritablePlaceReportsFalseAndLeavesNoFile) {
  struct Case {
    const char* name;
    std::string writable;  // relative to the test directory
    std::string filename;
  };
  // A regular file stands where the first case needs a directory, so nothing can be created below
  // it.
  writeText("plain-file", "not a directory");
  const Case cases[] = {
      {"writable path below a file", "plain-file/data", "shot.png"},
      {"missing subdirectory", "out", "missing/shot.png"},
  };
  auto renderer = FrameRenderer::createSoftware(480, 320);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FileUtils::instance().setWritablePath((root / c.writable).string());
    Done done;
    captureScreen(done.handler(), c.filename);
    renderer->drawFrame();
    renderer->finishCaptures();
    ASSERT_EQ(done.calls, 1);
    EXPECT_FALSE(done.ok);
    // A failed capture still reports the full path it was meant for.
    EXPECT_EQ(done.path, FileUtils::instance().writablePath() + c.filename);
    EXPECT_FALSE(fs::exists(done.path));
    EXPECT_FALSE(fs::exists(done.path + ".partial"));
    expectTraced(false, done.path);
  }
  // The listing includes directories, so it also shows that the second case did not create
  // "missing".
  EXPECT_EQ(filesIn(root / "out"), std::vector<std::string>{});
}

}  // namespace
}  // namespace render_test
