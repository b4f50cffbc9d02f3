#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::net {

// Limits of one transfer: seconds, bytes; zero means no limit.
struct TransferLimits {
  double connectTimeout = 0;
  double timeout = 0;
  std::size_t maxBytes = 0;
  // Slower than minimumRate bytes a second for rateSeconds fails it (0: never),
  // where the network backend can tell.
  long minimumRate = 0;
  long rateSeconds = 0;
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

// What a transfer asks of the network as it starts: http, https and (on the
// desktop) file URLs, redirects between http and https.
struct TransferRequest {
  std::string url;
  TransferLimits limits;
  // Takes the body in the pieces it arrives in; false stops the transfer.
  std::function<bool(const char* data, std::size_t n)> receive;
};

// How a transfer ended: the HTTP status (0 for file URLs and when no answer
// came) and what went wrong on the way, empty when nothing did.
struct TransferEnd {
  long status = 0;
  std::string error;
};

// One transfer run by the pump. Every call comes from the frame loop.
class Transfer {
 public:
  virtual ~Transfer() = default;
  // The request, just before it starts. Nullopt drops the transfer; it must
  // have reported its own failure.
  virtual std::optional<TransferRequest> start() = 0;
  // After each poll while the transfer runs, with the body's announced size
  // (0 when none was announced).
  virtual void progressed(std::size_t /*expectedBytes*/) {}
  // Once, when it ends.
  virtual void finished(const TransferEnd& end) = 0;
  // False once nobody waits for the result; the pump then drops it unheard.
  virtual bool wanted() const { return true; }
};

// The network under the pump: libcurl on the desktop, the browser's fetch in
// the browser build (platform/). Ids are the pump's, one per started transfer.
class TransferBackend {
 public:
  using Id = std::uint64_t;
  struct Ended {
    Id id;
    TransferEnd end;
  };
  virtual ~TransferBackend() = default;
  // Starts moving the request; false, with the reason in error, when it cannot.
  virtual bool begin(Id id, TransferRequest request, std::string& error) = 0;
  // Forgets a transfer, stopping it unheard if it still runs.
  virtual void release(Id id) = 0;
  // Moves what can move without waiting; the transfers that ended since the
  // last call. Each is reported once and kept until released.
  virtual std::vector<Ended> poll() = 0;
  // The body size announced for a transfer; 0 when none was.
  virtual std::size_t expectedBytes(Id id) const = 0;
  // Moves data until deadline at the latest, sleeping on the transfers;
  // what ends is reported by the next poll().
  virtual void wait(std::chrono::steady_clock::time_point deadline) = 0;
};

std::unique_ptr<TransferBackend> makeTransferBackend();

// Runs transfers through the platform's backend, polled once a frame from the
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
  // Moves data of the running transfers until deadline, sleeping on them;
  // what they finish is reported at the next poll.
  void waitUntil(std::chrono::steady_clock::time_point deadline);

 private:
  TransferPump();
  void poll();
  void startWaiting();
  void dropUnwanted();

  struct Running {
    TransferBackend::Id id;
    std::unique_ptr<Transfer> transfer;
  };
  std::unique_ptr<TransferBackend> backend_;
  TransferBackend::Id nextId_ = 1;
  std::deque<std::unique_ptr<Transfer>> waiting_;
  std::vector<Running> running_;
};

// Why a transfer failed, for logs and call-backs; empty when it succeeded
// (complete, within its budget, and for HTTP a 2xx status).
std::string failureText(const TransferEnd& end, const ByteBudget& budget);

// What failureText says of a body over its budget.
inline constexpr const char* kOverSizeLimit = "body over the size limit";

}  // namespace engine::net
