/*
 * Drives transfers from the frame loop. add() queues one and schedules poll(), which drops
 * unwanted transfers, starts waiting ones, lets the backend move data, then reports progress and
 * endings. Call-backs run inside poll() and may add transfers, so the order of its steps matters;
 * polling stops once nothing is waiting or running.
 */
#include "net/transfer_pump.hpp"

#include <algorithm>
#include <thread>

#include "engine/net/transfers.hpp"
#include "engine/scene/director.hpp"

namespace engine::net {
namespace {
constexpr const char* kPollKey = "engine.net";
}

// A refused piece is not counted, but exceeded_ stays set. With a cap of 100 and 90 used, take(10)
// passes and take(20) fails; a cap of 0 refuses nothing.
bool ByteBudget::take(std::size_t n) {
  if (cap_ != 0 && used_ + n > cap_) {
    exceeded_ = true;
    return false;
  }
  used_ += n;
  return true;
}

TransferPump& TransferPump::instance() {
  static TransferPump pump;
  return pump;
}

TransferPump::TransferPump() : backend_(makeTransferBackend()) {}

TransferPump::~TransferPump() {
  for (auto& r : running_) backend_->release(r.id);
}

void TransferPump::add(std::unique_ptr<Transfer> transfer) {
  waiting_.push_back(std::move(transfer));
  // Scheduling again is harmless and brings polling back after a director reset.
  Director::instance().scheduler().schedule(kPollKey, [this](double) { poll(); });
}

void TransferPump::dropUnwanted() {
  std::erase_if(waiting_, [](const auto& t) { return !t->wanted(); });
  std::erase_if(running_, [this](Running& r) {
    if (r.transfer->wanted()) return false;
    // Released before the transfer is destroyed, since the request's receiver may point into it.
    backend_->release(r.id);
    return true;
  });
}

void TransferPump::startWaiting() {
  while (!waiting_.empty() && running_.size() < kMaxRunning) {
    std::unique_ptr<Transfer> transfer = std::move(waiting_.front());
    waiting_.pop_front();
    std::optional<TransferRequest> request = transfer->start();
    if (!request) continue;
    const TransferBackend::Id id = nextId_++;
    std::string error;
    if (!backend_->begin(id, std::move(*request), error)) {
      // It never entered running_, so its end is reported here and not by poll().
      transfer->finished({0, error});
      continue;
    }
    running_.push_back({id, std::move(transfer)});
  }
}

void TransferPump::poll() {
  dropUnwanted();
  startWaiting();
  std::vector<TransferBackend::Ended> ended = backend_->poll();
  // Call-backs may add transfers (they wait for the next poll) or lose interest
  // in running ones (dropped at the next poll), so running_ stays put meanwhile.
  for (auto& r : running_) {
    if (r.transfer->wanted()) r.transfer->progressed(backend_->expectedBytes(r.id));
  }

  // Ended transfers leave running_ before their finished() calls, so a call-back asking
  // transfersInFlight() no longer counts them.
  struct Done {
    std::unique_ptr<Transfer> transfer;
    TransferEnd end;
  };
  std::vector<Done> done;
  for (auto& e : ended) {
    backend_->release(e.id);
    const auto it = std::find_if(running_.begin(), running_.end(), [&](const Running& r) { return r.id == e.id; });
    if (it == running_.end()) continue;
    done.push_back({std::move(it->transfer), std::move(e.end)});
    running_.erase(it);
  }
  for (auto& d : done) {
    // Asked for each one, as an earlier call-back may have destroyed the Downloader it belongs to.
    if (d.transfer->wanted()) d.transfer->finished(d.end);
  }
  // Checked after the call-backs, so a transfer added by one keeps polling alive.
  if (waiting_.empty() && running_.empty()) Director::instance().scheduler().unschedule(kPollKey);
}

void TransferPump::waitUntil(std::chrono::steady_clock::time_point deadline) {
  while (count() > 0 && std::chrono::steady_clock::now() < deadline) {
    // Only waiting ones (they start at the next poll): nothing to wake on.
    if (running_.empty()) {
      std::this_thread::sleep_until(deadline);
      return;
    }
    backend_->wait(deadline);
  }
}

bool transfersInFlight() { return TransferPump::instance().count() > 0; }

void waitForTransfers(std::chrono::steady_clock::time_point deadline) {
  TransferPump::instance().waitUntil(deadline);
}

std::string failureText(const TransferEnd& end, const ByteBudget& budget) {
  // Tested first, because refusing a piece stops the transfer and may leave a less telling error
  // in end.
  if (budget.exceeded()) return kOverSizeLimit;
  if (!end.error.empty()) return end.error;
  if (end.status != 0 && (end.status < 200 || end.status > 299)) return "HTTP status " + std::to_string(end.status);
  return {};
}

}  // namespace engine::net
