#pragma once

#include <curl/curl.h>

#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine::net {

// Limits of one transfer: seconds, bytes; zero means no limit.
struct TransferLimits {
  double connectTimeout = 0;
  double timeout = 0;
  std::size_t maxBytes = 0;
};

// Counts received body bytes against TransferLimits::maxBytes.
class ByteBudget {
 public:
  explicit ByteBudget(std::size_t cap) : cap_(cap) {}
  // False (and the budget marked exceeded) when n more bytes pass the cap.
  bool take(std::size_t n);
  bool exceeded() const { return exceeded_; }
  std::size_t used() const { return used_; }

 private:
  std::size_t cap_;
  std::size_t used_ = 0;
  bool exceeded_ = false;
};

// One transfer run by the pump. Every call comes from the frame loop.
class Transfer {
 public:
  virtual ~Transfer() = default;
  // Configures the handle just before it starts (URL, body sink, limits). On
  // false the pump drops the transfer; it must have reported its own failure.
  virtual bool start(CURL* easy) = 0;
  // After each poll while the transfer runs.
  virtual void progressed() {}
  // Once, when it ends: libcurl's result and the HTTP status (0 when none came).
  virtual void finished(CURLcode result, long status) = 0;
  // False once nobody waits for the result; the pump then drops it unheard.
  virtual bool wanted() const { return true; }
};

// Runs transfers through libcurl's multi interface, polled once a frame from the
// director's scheduler while any is waiting or running; no threads. A transfer
// added during a frame starts at the next poll, at most kMaxRunning at a time,
// in the order they were added.
class TransferPump {
 public:
  static constexpr std::size_t kMaxRunning = 6;
  static TransferPump& instance();
  ~TransferPump();

  void add(std::unique_ptr<Transfer> transfer);
  // Waiting and running transfers.
  std::size_t count() const { return waiting_.size() + running_.size(); }
  // Moves data of the running transfers until deadline, sleeping on their
  // sockets; what they finish is reported at the next poll.
  void waitUntil(std::chrono::steady_clock::time_point deadline);

 private:
  TransferPump();
  void poll();
  void startWaiting();
  void dropUnwanted();

  struct Running {
    CURL* easy;
    std::unique_ptr<Transfer> transfer;
  };
  CURLM* multi_;
  std::deque<std::unique_ptr<Transfer>> waiting_;
  std::vector<Running> running_;
};

// Sets the options every transfer shares: http, https and file URLs, redirects
// between http and https, no signals, and the limits.
void applyLimits(CURL* easy, const TransferLimits& limits);

// Why a transfer failed, for logs and call-backs; empty when it succeeded
// (complete, and for HTTP a 2xx status).
std::string failureText(CURLcode result, long status, const ByteBudget& budget);

}  // namespace engine::net
