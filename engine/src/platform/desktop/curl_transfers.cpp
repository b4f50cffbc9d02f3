// The desktop's network: libcurl's multi interface, polled from the frame loop.
#include <curl/curl.h>

#include <map>

#include "net/transfer_pump.hpp"

namespace engine::net {
namespace {

// Lives on the heap because libcurl keeps its address as the write target; the address must hold
// until the handle is cleaned up.
struct Easy {
  CURL* handle;
  TransferRequest request;
};

// libcurl passes an element size of 1, so n is the byte count. Returning 0 for a refused block
// makes it abort the transfer with a write error.
std::size_t receive(char* data, std::size_t, std::size_t n, void* easy) {
  return static_cast<Easy*>(easy)->request.receive(data, n) ? n : 0;
}

// The options every transfer shares: http, https and file URLs, redirects
// between http and https, no signals, and the limits.
void applyLimits(CURL* easy, const TransferLimits& limits) {
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Glimmora");
  // The limits are in seconds and libcurl wants whole milliseconds: 1.5 becomes 1500.
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout * 1000));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout * 1000));
  // Zero means no limit, so the option is left unset.
  if (limits.maxBytes != 0) {
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  }
  // Gives up a transfer that stays below minimumRate bytes per second for rateSeconds.
  if (limits.minimumRate != 0) {
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, limits.minimumRate);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, limits.rateSeconds);
  }
}

class CurlTransfers final : public TransferBackend {
 public:
  CurlTransfers() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }
  // Each easy handle has to leave the multi handle and be freed before the multi handle itself
  // goes.
  ~CurlTransfers() override {
    while (!running_.empty()) release(running_.begin()->first);
    curl_multi_cleanup(multi_);
  }

  // Only queues the transfer: data moves in poll and wait, and network failures are reported by
  // poll. error is set here only when no handle could be made.
  bool begin(Id id, TransferRequest request, std::string& error) override {
    CURL* handle = curl_easy_init();
    if (!handle) {
      error = curl_easy_strerror(CURLE_OUT_OF_MEMORY);
      return false;
    }
    auto easy = std::make_unique<Easy>(Easy{handle, std::move(request)});
    applyLimits(handle, easy->request.limits);
    curl_easy_setopt(handle, CURLOPT_URL, easy->request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, easy.get());
    // The id travels in the pointer itself, so that poll can tell which transfer a finished handle
    // belongs to.
    curl_easy_setopt(handle, CURLOPT_PRIVATE, reinterpret_cast<char*>(id));
    curl_multi_add_handle(multi_, handle);
    running_.emplace(id, std::move(easy));
    return true;
  }

  void release(Id id) override {
    const auto it = running_.find(id);
    if (it == running_.end()) return;
    // The handle leaves the multi handle before it is freed, and Easy goes last because the handle
    // refers to it. An unknown id is ignored.
    curl_multi_remove_handle(multi_, it->second->handle);
    curl_easy_cleanup(it->second->handle);
    running_.erase(it);
  }

  // Moves data without blocking and collects what has ended. Ended transfers stay in running_
  // until release is called for them.
  std::vector<Ended> poll() override {
    int active = 0;
    curl_multi_perform(multi_, &active);
    std::vector<Ended> ended;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      char* key = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &key);
      const Id id = reinterpret_cast<Id>(key);
      long status = 0;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &status);
      const CURLcode result = msg->data.result;
      // An HTTP failure is not an error at this level: a 404 ends with status 404 and an empty
      // error. Without any response the status is 0.
      TransferEnd end{status, {}};
      if (result == CURLE_FILESIZE_EXCEEDED) end.error = kOverSizeLimit;
      else if (result != CURLE_OK) end.error = curl_easy_strerror(result);
      ended.push_back({id, std::move(end)});
    }
    return ended;
  }

  std::size_t expectedBytes(Id id) const override {
    const auto it = running_.find(id);
    curl_off_t total = 0;
    if (it != running_.end()) curl_easy_getinfo(it->second->handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // libcurl reports -1 for an unknown length; that and an unknown id both give 0.
    return total > 0 ? static_cast<std::size_t>(total) : 0;
  }

  // Sleeps until there is network activity or the deadline comes. Less than a whole millisecond
  // left rounds down to 0 and returns at once. Transfers that end here are still reported by the
  // next poll.
  void wait(std::chrono::steady_clock::time_point deadline) override {
    using namespace std::chrono;
    const auto left = duration_cast<milliseconds>(deadline - steady_clock::now());
    if (left <= milliseconds(0)) return;
    curl_multi_poll(multi_, nullptr, 0, int(left.count()), nullptr);
    int active = 0;
    curl_multi_perform(multi_, &active);
  }

 private:
  CURLM* multi_;
  std::map<Id, std::unique_ptr<Easy>> running_;
};

}  // namespace

std::unique_ptr<TransferBackend> makeTransferBackend() { return std::make_unique<CurlTransfers>(); }

}  // namespace engine::net
