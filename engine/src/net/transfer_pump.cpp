#include "net/transfer_pump.hpp"

#include <algorithm>
#include <thread>

#include "engine/net/transfers.hpp"

#include "engine/scene/director.hpp"

namespace engine::net {
namespace {
constexpr const char* kPollKey = "engine.net";
}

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

TransferPump::TransferPump() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

TransferPump::~TransferPump() {
  for (auto& r : running_) {
    curl_multi_remove_handle(multi_, r.easy);
    curl_easy_cleanup(r.easy);
  }
  curl_multi_cleanup(multi_);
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
    curl_multi_remove_handle(multi_, r.easy);
    curl_easy_cleanup(r.easy);
    return true;
  });
}

void TransferPump::startWaiting() {
  while (!waiting_.empty() && running_.size() < kMaxRunning) {
    std::unique_ptr<Transfer> transfer = std::move(waiting_.front());
    waiting_.pop_front();
    CURL* easy = curl_easy_init();
    if (!easy) {
      transfer->finished(CURLE_OUT_OF_MEMORY, 0);
      continue;
    }
    if (!transfer->start(easy)) {
      curl_easy_cleanup(easy);
      continue;
    }
    curl_multi_add_handle(multi_, easy);
    running_.push_back({easy, std::move(transfer)});
  }
}

void TransferPump::poll() {
  dropUnwanted();
  startWaiting();
  int active = 0;
  curl_multi_perform(multi_, &active);
  // Call-backs may add transfers (they wait for the next poll) or lose interest
  // in running ones (dropped at the next poll), so running_ stays put meanwhile.
  for (auto& r : running_) {
    if (r.transfer->wanted()) r.transfer->progressed();
  }

  struct Done {
    std::unique_ptr<Transfer> transfer;
    CURLcode result;
    long status;
  };
  std::vector<Done> done;
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    const auto it = std::find_if(running_.begin(), running_.end(),
                                 [&](const Running& r) { return r.easy == msg->easy_handle; });
    if (it == running_.end()) continue;
    long status = 0;
    curl_easy_getinfo(it->easy, CURLINFO_RESPONSE_CODE, &status);
    const CURLcode result = msg->data.result;
    curl_multi_remove_handle(multi_, it->easy);
    curl_easy_cleanup(it->easy);
    done.push_back({std::move(it->transfer), result, status});
    running_.erase(it);
  }
  for (auto& d : done) {
    if (d.transfer->wanted()) d.transfer->finished(d.result, d.status);
  }
  if (waiting_.empty() && running_.empty()) Director::instance().scheduler().unschedule(kPollKey);
}

void TransferPump::waitUntil(std::chrono::steady_clock::time_point deadline) {
  using namespace std::chrono;
  while (count() > 0) {
    const auto left = duration_cast<milliseconds>(deadline - steady_clock::now());
    if (left <= milliseconds(0)) return;
    // Only waiting ones (they start at the next poll): nothing to wake on.
    if (running_.empty()) {
      std::this_thread::sleep_until(deadline);
      return;
    }
    curl_multi_poll(multi_, nullptr, 0, int(left.count()), nullptr);
    int active = 0;
    curl_multi_perform(multi_, &active);
  }
}

bool transfersInFlight() { return TransferPump::instance().count() > 0; }

void waitForTransfers(std::chrono::steady_clock::time_point deadline) {
  TransferPump::instance().waitUntil(deadline);
}

void applyLimits(CURL* easy, const TransferLimits& limits) {
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Glimmora");
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout * 1000));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout * 1000));
  if (limits.maxBytes != 0) {
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  }
}

std::string failureText(CURLcode result, long status, const ByteBudget& budget) {
  if (budget.exceeded() || result == CURLE_FILESIZE_EXCEEDED) return "body over the size limit";
  if (result != CURLE_OK) return curl_easy_strerror(result);
  if (status != 0 && (status < 200 || status > 299)) return "HTTP status " + std::to_string(status);
  return {};
}

}  // namespace engine::net
