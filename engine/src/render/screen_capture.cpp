#include <chrono>
#include <cstdio>
#include <deque>
#include <future>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/base/log.hpp"
#include "engine/base/trace.hpp"
#include "engine/base/worker_pool.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/render/frame_renderer.hpp"
#include "render/capture_queue.hpp"

namespace engine {
namespace {

std::vector<capture::Request>& queue() {
  static std::vector<capture::Request> requests;
  return requests;
}

// Requests past the bound, answered at the next frame.
std::vector<capture::Request>& refused() {
  static std::vector<capture::Request> requests;
  return requests;
}

// What became of one request: a problem to log, if any, besides ok.
struct Outcome {
  bool ok = false;
  std::string problem;
};

struct Writing {
  std::vector<capture::Request> requests;
  std::vector<std::string> paths;
  std::future<std::vector<Outcome>> outcomes;
};

std::deque<Writing>& writing() {
  static std::deque<Writing> files;
  return files;
}

// One thread: files are written in the order their frames were taken, so two
// captures into one name leave the later frame.
WorkerPool& writer() {
  static WorkerPool pool(1);
  return pool;
}

// The rename is atomic within a directory, so the file at path is either the
// previous picture or the complete new one. Runs on the writer: no logging.
Outcome writeThroughTemporary(const Image& frame, const std::string& path) {
  const std::string temporary = path + ".partial";
  std::string error;
  if (!savePng(frame, temporary, &error, PngSpeed::Fast)) {
    std::remove(temporary.c_str());
    return {false, "cannot write " + path + ": " + error};
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    std::remove(temporary.c_str());
    return {false, "cannot write " + path + ": " + ec.message()};
  }
  return {true, {}};
}

}  // namespace

void captureScreen(std::function<void(bool ok, const std::string& path)> done, const std::string& filename) {
  std::size_t underWay = queue().size();
  for (const Writing& w : writing()) underWay += w.requests.size();
  if (underWay < kMaxCapturesUnderWay) {
    queue().push_back({std::move(done), filename});
    return;
  }
  log(LogPriority::Warn, "capture",
      "refused " + filename + ": " + std::to_string(underWay) + " captures are already under way");
  refused().push_back({std::move(done), filename});
}

void cancelScreenCaptures() {
  queue().clear();
  refused().clear();
  // The files under way are finished, so that nothing writes behind the caller's back.
  for (Writing& w : writing()) w.outcomes.wait();
  writing().clear();
}

namespace capture {

bool pending() { return !queue().empty() || !refused().empty(); }

std::vector<Request> takePending() { return std::exchange(queue(), {}); }

void startWriting(std::vector<Request> requests, std::function<std::optional<Image>()> makeFrame) {
  std::vector<std::string> paths;
  for (const Request& request : requests) paths.push_back(FileUtils::instance().writablePath() + request.filename);
  auto outcomes = writer().submit([paths, makeFrame = std::move(makeFrame)] {
    const std::optional<Image> frame = makeFrame();
    std::vector<Outcome> done;
    for (const std::string& path : paths) done.push_back(frame ? writeThroughTemporary(*frame, path) : Outcome{});
    return done;
  });
  writing().push_back({std::move(requests), std::move(paths), std::move(outcomes)});
}

void completeWritten(bool wait) {
  for (capture::Request& request : std::exchange(refused(), {})) {
    const std::string path = FileUtils::instance().writablePath() + request.filename;
    trace::capture(false, path);
    if (request.done) request.done(false, path);
  }
  auto& files = writing();
  while (!files.empty()) {
    Writing& next = files.front();
    if (!wait && next.outcomes.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    Writing finished = std::move(next);
    files.pop_front();
    const std::vector<Outcome> outcomes = finished.outcomes.get();
    for (std::size_t i = 0; i < finished.requests.size(); ++i) {
      if (!outcomes[i].problem.empty()) logError("capture", outcomes[i].problem);
      trace::capture(outcomes[i].ok, finished.paths[i]);
      if (finished.requests[i].done) finished.requests[i].done(outcomes[i].ok, finished.paths[i]);
    }
  }
}

}  // namespace capture
}  // namespace engine
