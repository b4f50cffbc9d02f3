/*
 * Exercises the web view in its two modes. Headless, it only writes trace events for creating,
 * loading and removing; in desktop mode it also reads the page, from a file or over HTTP, and
 * offers its plain text and on-screen rectangle. The usual path is to write a page into the
 * scratch directory, add a view to a layer of the running scene, load the page and look at the
 * result. The mode is a global switch: desktop tests turn it on first and TearDown turns it off
 * again.
 */
#include "engine/web/web_view.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "director_fixture.hpp"
#include "engine/web/web_host.hpp"
#include "loopback_server.hpp"
#include "scratch_dir.hpp"
#include "trace_capture.hpp"

using namespace engine;

namespace {

class WebViewTest : public DirectorTest {
 protected:
  void SetUp() override {
    DirectorTest::SetUp();
    scene->addChild(layer);
  }
  void TearDown() override {
    // The headless test never sets the mode itself and relies on this.
    web::setDesktop(false);
    DirectorTest::TearDown();
  }

  // A view as the privacy popup places it.
  Ptr<WebView> addView() {
    auto view = WebView::create();
    view->setPosition(475.26, 304.47);
    view->setContentSize({800, 400});
    view->setScalesPageToFit(true);
    layer->addChild(view, 0);
    return view;
  }

  Ptr<Layer> layer = Layer::create();
  ScratchDir dir;
};

TEST_F(WebViewTest, HeadlessOnlyTraces) {
  dir.write("privacy-mobile.html", "<p>Policy</p>");
  // Opened before the view is made, or the create event would be missed.
  TraceCapture trace;
  auto view = addView();
  view->loadURL("file://" + dir.file("privacy-mobile.html"));
  EXPECT_TRUE(view->pageText().empty());
  view->removeFromParent();
  const auto lines = trace.lines("webview");
  ASSERT_EQ(lines.size(), 3u);
  // The view is created before it has a page, hence the empty url. The later removal repeats the
  // url that was loaded.
  EXPECT_TRUE(lines[0].ends_with(R"("ev":"webview","op":"create","url":""})")) << lines[0];
  EXPECT_TRUE(lines[1].ends_with(R"("op":"load","url":"file://)" + dir.file("privacy-mobile.html") + "\"}"));
  EXPECT_TRUE(lines[2].ends_with(R"("op":"remove","url":"file://)" + dir.file("privacy-mobile.html") + "\"}"));
}

TEST_F(WebViewTest, DesktopExposesTheRectangleOfVisibleViews) {
  web::setDesktop(true);
  dir.write("page.html", "<p>Policy</p>");
  auto view = addView();
  view->loadURL(dir.file("page.html"));
  auto frames = visibleWebViews();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].text, "Policy");
  // The view's position is its centre: 475.26 less half of 800 is 75.26, and 304.47 less half of
  // 400 is 104.47.
  EXPECT_NEAR(frames[0].rect.minX(), 75.26, 1e-9);
  EXPECT_NEAR(frames[0].rect.minY(), 104.47, 1e-9);
  EXPECT_EQ(frames[0].rect.size, (Size{800, 400}));
  EXPECT_TRUE(frames[0].scalesPageToFit);

  // Hides the parent, not the view: a view counts as visible only if the layer above it is too.
  layer->setVisible(false);
  EXPECT_TRUE(visibleWebViews().empty());
  layer->setVisible(true);
  view->removeFromParent();
  EXPECT_TRUE(visibleWebViews().empty());
}

struct PageCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  const char* html;
  const char* text;
};

// The expected texts set the rules: runs of white space shrink to one space, paragraphs are parted
// by a blank line, and list items and br by a single line break. Scripts, styles and comments
// vanish, and an unclosed script swallows the rest. References that can't be read stay as typed,
// while &#0; turns into the replacement character U+FFFD.
const PageCase kPages[] = {
    {"Document",
     "<html><head><title>Privacy</title><style>p { color: red }</style>"
     "<script>alert('x')</script></head><body><h1>Privacy policy</h1>"
     "<p>We keep   no\n  data.</p><p>Ask &amp; we answer &lt;3 &#169; &#x263A;</p></body></html>",
     "Privacy\n\nPrivacy policy\n\nWe keep no data.\n\nAsk & we answer <3 \u00a9 \u263a"},
    {"ScriptWithMarkupInside", "<SCRIPT type=\"x\">document.write('<p>evil</p>')</SCRIPT>Safe", "Safe"},
    {"UnterminatedScript", "before<script>while (1) {}", "before"},
    {"Comment", "a<!-- <p>hidden</p> -->b", "ab"},
    {"UnterminatedTag", "text <b unclosed", "text"},
    {"OddReferences", "Tom & Jerry &bogus; &#0; &#xZZ;", "Tom & Jerry &bogus; \ufffd &#xZZ;"},
    {"List", "<ul><li>one</li><li>two</li></ul>after<br>line", "one\ntwo\n\nafter\nline"},
    {"InlineTags", "<p>A <b>bold</b> <a href=\"x\">link</a>.</p>", "A bold link."},
};

// GoogleTest finds this by its argument type and prints the name in place of the struct's raw
// bytes.
void PrintTo(const PageCase& c, std::ostream* out) { *out << c.name; }

class WebViewPage : public WebViewTest, public testing::WithParamInterface<PageCase> {};

TEST_P(WebViewPage, ReadsThePlainText) {
  web::setDesktop(true);
  dir.write("page.html", GetParam().html);
  auto view = addView();
  // A local page is read within the call, so its text can be checked without running a frame.
  view->loadURL("file://" + dir.file("page.html"));
  EXPECT_EQ(view->pageText(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Pages, WebViewPage, testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebViewTest, DesktopFetchesRemotePagesAndDropsLateAnswers) {
  web::setDesktop(true);
  LoopbackServer server;
  auto view = addView();
  view->loadURL(server.url("/page"));
  // A remote page arrives later, while frames run; until then there is no text.
  EXPECT_TRUE(view->pageText().empty());
  ASSERT_TRUE(runFramesUntil([&] { return !view->pageText().empty(); }));
  EXPECT_EQ(view->pageText(), "Remote\n\npage & text");

  dir.write("local.html", "local");
  view->loadURL(server.url("/slow?s=0.3"));
  view->loadURL("file://" + dir.file("local.html"));
  // The condition never holds, so this runs for the full 0.8, well past the 0.3 asked of the slow
  // address. Its answer belongs to a replaced load and must not overwrite the local text.
  runFramesUntil([] { return false; }, 0.8);
  EXPECT_EQ(view->pageText(), "local");
}

TEST_F(WebViewTest, UnreadablePageLeavesNoText) {
  web::setDesktop(true);
  TraceCapture trace;
  auto view = addView();
  view->loadURL("file://" + dir.file("absent.html"));
  EXPECT_TRUE(view->pageText().empty());
  // The failed read is reported exactly once.
  EXPECT_EQ(trace.lines("log").size(), 1u);
}

}  // namespace
