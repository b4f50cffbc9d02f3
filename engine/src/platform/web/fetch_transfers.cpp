// The browser's network: emscripten's fetch, whose call-backs come from the
// page's event loop between frames; the pump hears of them at its next poll.
// A server elsewhere must allow the page's origin (CORS).
#include <emscripten/fetch.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string_view>

#include "net/transfer_pump.hpp"
#include "web/url_scheme.hpp"

namespace engine::net {
namespace {

constexpr std::string_view kFileScheme = "file://";

struct Fetch {
  TransferRequest request;
  emscripten_fetch_t* fetch = nullptr;
  std::size_t expected = 0;
  std::optional<TransferEnd> end;
  bool reported = false;
};

class FetchTransfers final : public TransferBackend {
 public:
  ~FetchTransfers() override {
    while (!running_.empty()) release(running_.begin()->first);
  }

  bool begin(Id id, TransferRequest request, std::string& error) override {
    if (request.url.starts_with(kFileScheme)) return readFile(id, std::move(request), error);
    if (!web::isHttpUrl(request.url)) {
      error = "only http, https and file addresses are read in the browser";
      return false;
    }
    auto entry = std::make_unique<Fetch>(Fetch{std::move(request), nullptr, 0, std::nullopt, false});
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(entry->request.limits.timeout * 1000);
    attr.userData = entry.get();
    attr.onsuccess = &FetchTransfers::succeeded;
    attr.onerror = &FetchTransfers::failed;
    attr.onprogress = &FetchTransfers::progressed;
    Fetch* running = entry.get();
    running_.emplace(id, std::move(entry));
    running->fetch = emscripten_fetch(&attr, running->request.url.c_str());
    return true;
  }

  void release(Id id) override {
    const auto it = running_.find(id);
    if (it == running_.end()) return;
    // Closing one in flight aborts it and calls failed() at once, which an end already set ignores.
    if (!it->second->end) it->second->end = TransferEnd{0, "stopped"};
    if (it->second->fetch) emscripten_fetch_close(it->second->fetch);
    running_.erase(it);
  }

  std::vector<Ended> poll() override {
    std::vector<Ended> ended;
    for (auto& [id, entry] : running_) {
      if (entry->end && !entry->reported) {
        entry->reported = true;
        ended.push_back({id, *entry->end});
      }
    }
    return ended;
  }

  std::size_t expectedBytes(Id id) const override {
    const auto it = running_.find(id);
    return it != running_.end() ? it->second->expected : 0;
  }

  // A file of the page's own file system (the content), read at once and
  // reported at the next poll, as libcurl does.
  bool readFile(Id id, TransferRequest request, std::string& error) {
    std::ifstream in(request.url.substr(kFileScheme.size()), std::ios::binary);
    if (!in) {
      error = "cannot read " + request.url;
      return false;
    }
    const std::string body{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto entry = std::make_unique<Fetch>(Fetch{std::move(request), nullptr, body.size(), std::nullopt, false});
    const bool taken = body.empty() || entry->request.receive(body.data(), body.size());
    entry->end = TransferEnd{0, taken ? "" : "the body was refused"};
    running_.emplace(id, std::move(entry));
    return true;
  }

  // The browser moves the data between frames by itself.
  void wait(std::chrono::steady_clock::time_point) override {}

 private:
  static Fetch& of(emscripten_fetch_t* fetch) { return *static_cast<Fetch*>(fetch->userData); }

  static void succeeded(emscripten_fetch_t* fetch) {
    Fetch& f = of(fetch);
    if (f.end) return;
    const bool taken = fetch->numBytes == 0 || f.request.receive(fetch->data, std::size_t(fetch->numBytes));
    f.end = TransferEnd{fetch->status, taken ? "" : "the body was refused"};
  }

  static void failed(emscripten_fetch_t* fetch) {
    Fetch& f = of(fetch);
    if (f.end) return;
    // A status of 0 is all a page learns of a refused connection or a server that does not allow its origin.
    f.end = TransferEnd{fetch->status, fetch->status == 0 ? "no answer (network, or the server does not allow this origin)" : ""};
  }

  static void progressed(emscripten_fetch_t* fetch) {
    of(fetch).expected = std::size_t(fetch->totalBytes);
  }

  std::map<Id, std::unique_ptr<Fetch>> running_;
};

}  // namespace

std::unique_ptr<TransferBackend> makeTransferBackend() { return std::make_unique<FetchTransfers>(); }

}  // namespace engine::net
