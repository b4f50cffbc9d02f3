#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

struct HttpResponse {
  std::string tag;  // the request's tag
  std::string url;
  // The body arrived in full within the limits and, for http and https, with a
  // 2xx status.
  bool succeeded = false;
  long status = 0;     // HTTP status; 0 for file URLs and when no answer came
  std::string body;    // what arrived; empty when the body was over the limit
  std::string error;   // why it failed; empty on success
};

// HTTP GET for http, https and file URLs, without threads: transfers run through
// the frame loop's scheduler and completions are called on the main thread from
// Director::mainLoop(). Time-outs are wall-clock seconds.
class HttpClient {
 public:
  using Completion = std::function<void(const HttpResponse&)>;
  static HttpClient& instance();

  // Starts at the next frame with the limits in force then (so a time-out set
  // right after get() applies to it), traces "http" {url} as it starts and calls
  // done exactly once. Whatever done captures must outlive the request.
  void get(std::string url, std::string tag, Completion done);

  // Time allowed to connect; 30 s until set.
  void setConnectTimeout(double seconds) { connectTimeout_ = seconds; }
  double connectTimeout() const { return connectTimeout_; }
  // Time allowed for the whole request; 60 s until set, 0 for none.
  void setTimeout(double seconds) { timeout_ = seconds; }
  double timeout() const { return timeout_; }
  // A larger body fails the request; 1 MiB until set.
  void setMaxBodyBytes(std::size_t bytes) { maxBodyBytes_ = bytes; }
  std::size_t maxBodyBytes() const { return maxBodyBytes_; }

 private:
  HttpClient() = default;
  double connectTimeout_ = 30;
  double timeout_ = 60;
  std::size_t maxBodyBytes_ = 1 << 20;
};

}  // namespace engine
