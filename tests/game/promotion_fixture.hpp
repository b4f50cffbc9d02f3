#pragma once

#include <gtest/gtest.h>
#include <jansson.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/launch_options.hpp"
#include "engine/director_fixture.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/loopback_server.hpp"
#include "engine/net/http_client.hpp"
#include "engine/render/image.hpp"
#include "engine/scratch_dir.hpp"
#include "engine/storage/settings.hpp"
#include "engine/trace_capture.hpp"

// A one-colour PNG of the given size.
inline void writePng(const std::string& path, int width, int height, std::uint8_t red) {
  engine::Image image{width, height, {}};
  for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), {red, 120, 200, 255});
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  ASSERT_TRUE(engine::savePng(image, path));
}

// Values of one field of every trace line of a kind, in order.
inline std::vector<std::string> traced(const TraceCapture& trace, const std::string& kind, const char* field) {
  std::vector<std::string> values;
  for (const std::string& line : trace.lines(kind)) {
    json_t* event = json_loads(line.c_str(), 0, nullptr);
    const char* value = json_string_value(json_object_get(event, field));
    values.push_back(value ? value : "");
    json_decref(event);
  }
  return values;
}

// A promotion server on loopback serving the folder `served` under /files/,
// a fresh settings store and writable folder, and the trace, around each test.
class PromotionTest : public DirectorTest {
 protected:
  static void SetUpTestSuite() {
    served = std::make_unique<ScratchDir>();
    server = std::make_unique<LoopbackServer>(served->path().string());
  }
  static void TearDownTestSuite() {
    server.reset();
    served.reset();
  }

  void SetUp() override {
    DirectorTest::SetUp();
    ASSERT_TRUE(engine::Settings::instance().open(data.file("store")));
    engine::FileUtils::instance().setWritablePath(data.file("writable"));
    engine::setLaunchOptions({.promoUrl = server->url("/files/"), .privacyUrl = {}});
    std::filesystem::remove_all(served->path());
    std::filesystem::create_directories(served->path());
  }

  void TearDown() override {
    // Lets transfers that the test no longer waits for end here, not in the next test.
    runFramesUntil([] { return false; }, 0.3);
    engine::setLaunchOptions({});
    engine::FileUtils::instance().reset();
    engine::Settings::instance().close();
    engine::HttpClient::instance().setConnectTimeout(30);
    DirectorTest::TearDown();
  }

  static std::string servedUrl(const std::string& name) { return server->url("/files/" + name); }
  static void serve(const std::string& name, const std::string& contents) { served->write(name, contents); }
  std::string writable(const std::string& name) const { return data.file("writable/" + name); }

  // Lines of the log that contain text.
  std::size_t logCount(const std::string& text) const {
    std::size_t count = 0;
    for (const std::string& line : traced(trace, "log", "text")) count += line.find(text) != std::string::npos;
    return count;
  }
  // Steps frames until one more log line than now contains text.
  bool waitForLog(const std::string& text, double wallSeconds = 10) {
    const std::size_t before = logCount(text);
    return runFramesUntil([&] { return logCount(text) > before; }, wallSeconds);
  }

  static inline std::unique_ptr<ScratchDir> served;
  static inline std::unique_ptr<LoopbackServer> server;
  ScratchDir data;
  TraceCapture trace;
};
