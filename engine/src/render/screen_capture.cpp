#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/base/log.hpp"
#include "engine/base/trace.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/render/frame_renderer.hpp"
#include "render/capture_queue.hpp"

namespace engine {
namespace {

std::vector<capture::Request>& queue() {
  static std::vector<capture::Request> requests;
  return requests;
}

// The rename is atomic within a directory, so the file at path is either the
// previous picture or the complete new one.
bool writeThroughTemporary(const Image& frame, const std::string& path) {
  const std::string temporary = path + ".partial";
  std::string error;
  if (!savePng(frame, temporary, &error)) {
    std::remove(temporary.c_str());
    logError("capture", "cannot write " + path + ": " + error);
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    std::remove(temporary.c_str());
    logError("capture", "cannot write " + path + ": " + ec.message());
    return false;
  }
  return true;
}

}  // namespace

void captureScreen(std::function<void(bool ok, const std::string& path)> done, const std::string& filename) {
  queue().push_back({std::move(done), filename});
}

void cancelScreenCaptures() { queue().clear(); }

namespace capture {

bool pending() { return !queue().empty(); }

std::vector<Request> takePending() { return std::exchange(queue(), {}); }

void complete(std::vector<Request> requests, const Image* frame) {
  for (Request& request : requests) {
    const std::string path = FileUtils::instance().writablePath() + request.filename;
    const bool ok = frame && writeThroughTemporary(*frame, path);
    trace::capture(ok, path);
    if (request.done) request.done(ok, path);
  }
}

}  // namespace capture
}  // namespace engine
