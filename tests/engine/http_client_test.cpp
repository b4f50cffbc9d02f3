/*
 * Checks HttpClient, and the wait for transfers that a headless loop uses, against a loopback
 * server. get() does not complete anything by itself: a request starts and reports only as frames
 * run, so the tests step the director until a completion has stored its response. fetch() does
 * this for a single request and also checks the thread, the moment and the number of completions;
 * tests that change a limit after asking, send many requests or chain them call get() themselves.
 * The client is one shared instance, so TearDown sets its limits back after each test.
 */
#include "engine/net/http_client.hpp"
#include "engine/net/transfers.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "director_fixture.hpp"
#include "loopback_server.hpp"
#include "scratch_dir.hpp"
#include "trace_capture.hpp"

using engine::HttpClient;
using engine::HttpResponse;

namespace {

class HttpClientTest : public DirectorTest {
 protected:
  static void SetUpTestSuite() { server = std::make_unique<LoopbackServer>(); }
  static void TearDownTestSuite() { server.reset(); }

  // The client outlives the test, so a short time-out or a small cap would otherwise carry over
  // into the next one. The limits are set back before the base class resets the director.
  void TearDown() override {
    HttpClient& client = HttpClient::instance();
    client.setConnectTimeout(30);
    client.setTimeout(60);
    client.setMaxBodyBytes(1 << 20);
    DirectorTest::TearDown();
  }

  // Sends one request and steps frames until it completes. The completion must
  // come once, on this thread, from inside a frame.
  HttpResponse fetch(const std::string& url, const std::string& tag = "tag") {
    // Empty until the completion has run, which keeps "no answer yet" apart from an answer that is
    // a failure.
    std::optional<HttpResponse> got;
    int calls = 0;
    const auto thread = std::this_thread::get_id();
    HttpClient::instance().get(url, tag, [&](const HttpResponse& r) {
      ++calls;
      EXPECT_EQ(std::this_thread::get_id(), thread);
      EXPECT_TRUE(inFrame);
      got = r;
    });
    // Catches a completion made inside get() itself, before the caller has gone on.
    EXPECT_FALSE(got) << "completed before any frame";
    EXPECT_TRUE(runFramesUntil([&] {
      // The condition doubles as a marker that stepping has begun. A completion called straight
      // from get() would find the flag still false.
      inFrame = true;
      return got.has_value();
    }));
    // Lowered before the extra frames, so a second completion fails the inFrame check as well as
    // the count.
    inFrame = false;
    runFramesUntil([] { return false; }, 0.05);
    EXPECT_EQ(calls, 1);
    // If nothing came, an empty response is returned, so that the caller's checks fail in the
    // usual way instead of reading an empty optional.
    return got.value_or(HttpResponse{});
  }

  static inline std::unique_ptr<LoopbackServer> server;
  bool inFrame = false;
};

struct FetchCase {
  const char* name;
  // A function, because the server's address and the scratch directory are known only once the
  // test is running.
  std::string (*url)(const LoopbackServer& server, const ScratchDir& dir);
  std::size_t maxBodyBytes;
  bool succeeded;
  long status;
  // Zero for each body over the cap: what had arrived is dropped, not handed over cut short. A 404
  // still delivers its body.
  std::size_t bodySize;
};

// The cap is inclusive: 1000 bytes pass with a cap of 1000 and 1001 do not. In the same way
// 1048577 is one more than 1 << 20. The chunked case goes over without a length announced up
// front, so it can be noticed only while the data arrives.
const FetchCase kFetches[] = {
    {"Ok", [](auto& s, auto&) { return s.url("/ok"); }, 1 << 20, true, 200, 19},
    {"NotFound", [](auto& s, auto&) { return s.url("/missing"); }, 1 << 20, false, 404, 12},
    {"Refused",
     [](auto&, auto&) { return "http://127.0.0.1:" + std::to_string(refusingPort()) + "/ok"; }, 1 << 20,
     false, 0, 0},
    {"BodyAtTheCap", [](auto& s, auto&) { return s.url("/bytes/1000"); }, 1000, true, 200, 1000},
    {"AnnouncedBodyOverTheCap", [](auto& s, auto&) { return s.url("/bytes/1001"); }, 1000, false, 200, 0},
    {"ChunkedBodyOverTheCap", [](auto& s, auto&) { return s.url("/chunked/9000"); }, 8000, false, 200, 0},
    {"DefaultCapOneMebibyte", [](auto& s, auto&) { return s.url("/bytes/1048577"); }, 1 << 20, false, 200, 0},
    {"FileUrl", [](auto&, auto& d) { return "file://" + d.file("feed.xml"); }, 1 << 20, true, 0, 28},
    {"MissingFileUrl", [](auto&, auto& d) { return "file://" + d.file("none.xml"); }, 1 << 20, false, 0, 0},
    {"OtherScheme", [](auto&, auto&) { return std::string("ftp://127.0.0.1/feed.xml"); }, 1 << 20, false, 0, 0},
};

void PrintTo(const FetchCase& c, std::ostream* out) { *out << c.name; }

class HttpFetch : public HttpClientTest, public testing::WithParamInterface<FetchCase> {};

TEST_P(HttpFetch, ReportsOutcomeStatusAndBody) {
  const FetchCase& c = GetParam();
  ScratchDir dir;
  // 28 bytes, 14 for each name element, which is the size that the FileUrl case expects.
  dir.write("feed.xml", "<name>a</name><name>b</name>");
  HttpClient::instance().setMaxBodyBytes(c.maxBodyBytes);
  const std::string url = c.url(*server, dir);
  const HttpResponse r = fetch(url, "Get Response");
  EXPECT_EQ(r.succeeded, c.succeeded) << r.error;
  // The error text must be empty exactly when the request succeeded.
  EXPECT_EQ(r.error.empty(), c.succeeded) << r.error;
  EXPECT_EQ(r.status, c.status);
  EXPECT_EQ(r.body.size(), c.bodySize);
  // Tag and URL come back in failed responses too, so a caller can tell which request went wrong.
  EXPECT_EQ(r.tag, "Get Response");
  EXPECT_EQ(r.url, url);
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpFetch, testing::ValuesIn(kFetches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, BodyArrivesIntact) {
  // Large, but below the cap of 1048576 bytes. The content is compared as well as the length, so
  // lost or swapped pieces would show.
  const HttpResponse r = fetch(server->url("/chunked/300000"));
  ASSERT_TRUE(r.succeeded) << r.error;
  EXPECT_EQ(r.body, loopbackPattern(300000));
}

TEST_F(HttpClientTest, OverallTimeOutCutsASlowServer) {
  HttpClient::instance().setTimeout(0.5);
  const auto begin = std::chrono::steady_clock::now();
  const HttpResponse r = fetch(server->url("/slow?s=4"));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  EXPECT_FALSE(r.succeeded);
  EXPECT_NE(r.error.find("imeout"), std::string::npos) << r.error;
  // The server would take 4 s to answer, so ending within 2 s shows that the limit of 0.5 s cut it
  // off.
  EXPECT_LT(seconds, 2.0);
}

TEST_F(HttpClientTest, ConnectTimeOutSetAfterTheRequestApplies) {
  UnansweredListener listener;
  std::optional<HttpResponse> got;
  const auto begin = std::chrono::steady_clock::now();
  HttpClient::instance().get(listener.url(), "t", [&](const HttpResponse& r) { got = r; });
  // Comes after get() but before any frame, so the request must pick the limit up when it starts,
  // not when it is queued.
  HttpClient::instance().setConnectTimeout(0.4);
  ASSERT_TRUE(runFramesUntil([&] { return got.has_value(); }));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  EXPECT_FALSE(got->succeeded);
  EXPECT_NE(got->error.find("imeout"), std::string::npos) << got->error;
  // The lower bound rules out a connection refused at once, the upper one the usual limit of 30 s.
  EXPECT_GT(seconds, 0.3);
  EXPECT_LT(seconds, 3.0);
}

TEST_F(HttpClientTest, ManyRequestsEachCompleteOnceAndAreTraced) {
  TraceCapture trace;
  constexpr int kRequests = 15;
  int done[kRequests] = {};
  for (int i = 0; i < kRequests; ++i) {
    HttpClient::instance().get(server->url("/bytes/" + std::to_string(100 + i)), std::to_string(i),
                               [&done, i](const HttpResponse& r) {
                                 EXPECT_TRUE(r.succeeded) << r.error;
                                 EXPECT_EQ(r.tag, std::to_string(i));
                                 EXPECT_EQ(r.body, loopbackPattern(100 + i));
                                 ++done[i];
                               });
  }
  EXPECT_TRUE(trace.lines("http").empty()) << "requests start with the next frame";
  // Counts entries equal to exactly 1, so an entry that went to 2 would no longer count as
  // finished.
  ASSERT_TRUE(runFramesUntil([&] { return std::count(done, done + kRequests, 1) == kRequests; }));
  runFramesUntil([] { return false; }, 0.05);
  for (int n : done) EXPECT_EQ(n, 1);
  const auto lines = trace.lines("http");
  ASSERT_EQ(lines.size(), size_t{kRequests});
  EXPECT_TRUE(lines[0].ends_with(R"("ev":"http","url":")" + server->url("/bytes/100") + "\"}")) << lines[0];
}

TEST_F(HttpClientTest, CompletionMayStartTheNextRequest) {
  std::optional<HttpResponse> second;
  // The inner get() is called while the client is delivering the first response, so the client
  // must accept new requests in the middle of its own delivery.
  HttpClient::instance().get(server->url("/ok"), "first", [&](const HttpResponse&) {
    HttpClient::instance().get(server->url("/missing"), "second", [&](const HttpResponse& r) { second = r; });
  });
  ASSERT_TRUE(runFramesUntil([&] { return second.has_value(); }));
  EXPECT_EQ(second->status, 404);
}

}  // namespace

namespace {

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// What a headless frame loop waits for: the network while a transfer is in
// flight (woken by its data), nothing otherwise.
TEST_F(HttpClientTest, WaitingForTransfersHoldsOnlyWhileOneIsInFlight) {
  using std::chrono::steady_clock;
  const auto idle = steady_clock::now();
  // The deadline is far away on purpose: if the call waited at all without a transfer, the 5 s
  // would show clearly.
  engine::net::waitForTransfers(idle + std::chrono::seconds(5));
  EXPECT_LT(secondsSince(idle), 0.05) << "nothing in flight: no wait";

  std::optional<HttpResponse> got;
  HttpClient::instance().get(server->url("/bytes/200000"), "tag", [&](const HttpResponse& r) { got = r; });
  // A request counts as in flight from get() on, before any frame has started it.
  EXPECT_TRUE(engine::net::transfersInFlight());
  const auto frame = steady_clock::now();
  engine::net::waitForTransfers(frame + std::chrono::milliseconds(100));
  // No frame has run since get(), so no data can end the wait early and it lasts the full 100 ms.
  // The missing millisecond allows for timer rounding.
  EXPECT_GE(secondsSince(frame), 0.099) << "a waiting request holds the frame";
  // The data moves during the waits; each frame only reports.
  int frames = 0;
  // The limit of 300 frames, about 10 s at 33 ms each, ends the loop if the answer never comes.
  while (!got && frames < 300) {
    // Taken before mainLoop, so that the frame's own work counts towards its 33 ms.
    const auto start = steady_clock::now();
    engine::Director::instance().mainLoop();
    engine::net::waitForTransfers(start + std::chrono::milliseconds(33));
    ++frames;
  }
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->succeeded) << got->error;
  EXPECT_EQ(got->body, loopbackPattern(200000));
  // If data moved only during mainLoop, 200000 bytes would be likely to need many more frames than
  // this.
  EXPECT_LE(frames, 5);
  // Once the completion has run, nothing may be left that would hold up later frames.
  EXPECT_FALSE(engine::net::transfersInFlight());
}

}  // namespace
