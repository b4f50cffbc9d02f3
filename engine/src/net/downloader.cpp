/*
 * Downloads batches of files through the transfer pump and reports to the owner's call-backs.
 * downloadAsync() queues one FileDownload per unit; it writes to a temporary file beside the
 * target, which is closed, checked and then renamed into place. The units of a batch share a Batch
 * that counts them down, and downloads share the State, through which destroying the Downloader
 * cuts them off.
 */
#include "engine/net/downloader.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>

#include "engine/base/trace.hpp"
#include "net/transfer_pump.hpp"

namespace fs = std::filesystem;

namespace engine {

// Outlives the Downloader while downloads hold it. The limits are read in start(), so a setter
// also affects queued downloads that have not begun.
struct Downloader::State {
  Downloader* owner;  // null once the downloader is gone
  double connectTimeout = 30;
  std::size_t maxFileBytes = 16 << 20;
  double timeLimit = 60;
  long minimumRate = 1024;
  long rateSeconds = 10;
};

namespace {

// What mkstemp() makes of the storage path: the suffix and six characters.
constexpr std::string_view kTemporarySuffix = ".part";
constexpr std::size_t kTemporaryCharacters = 6;

// Shared by the units of one downloadAsync() call. Successes and failures both lower remaining;
// failed stays set once any unit fails.
struct Batch {
  std::string id;
  std::size_t remaining;
  bool failed = false;
};

class FileDownload : public net::Transfer {
 public:
  FileDownload(std::shared_ptr<Downloader::State> state, std::shared_ptr<Batch> batch, DownloadUnit unit)
      : state_(std::move(state)), batch_(std::move(batch)), unit_(std::move(unit)) {}

  ~FileDownload() override { discard(); }

  bool wanted() const override { return state_->owner != nullptr; }

  std::optional<net::TransferRequest> start() override {
    trace::download(unit_.sourceUrl, unit_.storagePath);
    std::error_code ec;
    const fs::path target(unit_.storagePath);
    // An error here is not reported itself; creating the temporary file then fails below.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    temp_ = unit_.storagePath + std::string(kTemporarySuffix) + std::string(kTemporaryCharacters, 'X');
    // Replaces the six X characters in place, so temp_ now names the real file. It sits in the
    // target's directory, which lets rename() replace the target in one step.
    const int fd = mkstemp(temp_.data());
    file_ = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    if (!file_) {
      if (fd >= 0) ::close(fd);
      fail(0, "cannot create " + temp_ + ": " + std::strerror(errno));
      return std::nullopt;
    }
    budget_ = net::ByteBudget(state_->maxFileBytes);
    const net::TransferLimits limits{state_->connectTimeout, state_->timeLimit, state_->maxFileBytes,
                                     state_->minimumRate, state_->rateSeconds};
    // The receiver captures this, so the backend must let go of the request before the download is
    // destroyed; the pump releases first for that reason.
    return net::TransferRequest{unit_.sourceUrl, limits, [this](const char* data, std::size_t n) {
                                  return budget_.take(n) && std::fwrite(data, 1, n, file_) == n;
                                }};
  }

  void progressed(std::size_t expectedBytes) override {
    if (budget_.used() == reported_) return;
    reported_ = budget_.used();
    DownloadProgress progress{unit_, batch_->id, reported_, expectedBytes};
    // The handler is copied, so it survives a call-back that reassigns onProgress or destroys the
    // Downloader.
    if (auto fn = state_->owner->onProgress) fn(progress);
  }

  void finished(const net::TransferEnd& end) override {
    const long status = end.status;
    std::string problem = net::failureText(end, budget_);
    // Closing writes out buffered bytes, so a full disk may show only here. It has to come before
    // checkFile and the rename, which need the whole file.
    const bool closed = std::fclose(std::exchange(file_, nullptr)) == 0;
    if (problem.empty() && !closed) problem = "cannot write " + temp_;
    if (problem.empty() && state_->owner->checkFile) problem = state_->owner->checkFile(temp_, batch_->id);
    if (problem.empty() && std::rename(temp_.c_str(), unit_.storagePath.c_str()) != 0) {
      problem = "cannot rename into " + unit_.storagePath + ": " + std::strerror(errno);
    }
    if (!problem.empty()) {
      fail(status, problem);
      return;
    }
    // The temporary name is gone after the rename; clearing it leaves discard() nothing to remove.
    temp_.clear();
    if (auto fn = state_->owner->onSuccess) fn(unit_.sourceUrl, unit_.storagePath, unit_.customId);
    // The owner is tested again because the call-back above may have destroyed the Downloader. In
    // a batch of three, the last unit takes remaining from 1 to 0 and sends a closing onSuccess
    // with the batch id, unless a unit failed.
    if (--batch_->remaining == 0 && !batch_->failed && state_->owner) {
      if (auto fn = state_->owner->onSuccess) fn("", "", batch_->id);
    }
  }

 private:
  void fail(long status, std::string message) {
    discard();
    batch_->failed = true;
    --batch_->remaining;
    if (!state_->owner) return;
    if (auto fn = state_->owner->onError) fn(DownloadError{unit_, batch_->id, status, std::move(message)});
  }

  // Removes the temporary file, if one is left.
  void discard() {
    if (file_) std::fclose(std::exchange(file_, nullptr));
    if (!temp_.empty()) std::remove(temp_.c_str());
    temp_.clear();
  }

  std::shared_ptr<Downloader::State> state_;
  std::shared_ptr<Batch> batch_;
  DownloadUnit unit_;
  std::string temp_;
  std::FILE* file_ = nullptr;
  net::ByteBudget budget_{0};
  std::size_t reported_ = 0;
};

}  // namespace

Downloader::Downloader() : state_(std::make_shared<State>(State{this})) {}
// Makes wanted() false for queued and running downloads. The pump drops them at its next poll, and
// their destructors remove the temporary files.
Downloader::~Downloader() { state_->owner = nullptr; }

void Downloader::setConnectionTimeout(double seconds) { state_->connectTimeout = seconds; }
void Downloader::setMaxFileBytes(std::size_t bytes) { state_->maxFileBytes = bytes; }
void Downloader::setTransferTimeLimit(double seconds) { state_->timeLimit = seconds; }
void Downloader::setMinimumRate(long bytesPerSecond, long seconds) {
  state_->minimumRate = bytesPerSecond;
  state_->rateSeconds = seconds;
}

// Clears temporary files that an interrupted run left behind. Call it while nothing is downloading
// into dir, since files in use match the same pattern.
void Downloader::removeLeftovers(const std::string& dir) {
  std::error_code ec;
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::size_t at = name.rfind(kTemporarySuffix);
    // Example: in "a.zip.partQ3x9Zk" the suffix starts at 5, and 5 + 5 + 6 = 16 is the full
    // length, so it matches. A name with nothing before the suffix is kept.
    if (at == std::string::npos || at == 0 || name.size() != at + kTemporarySuffix.size() + kTemporaryCharacters) continue;
    std::error_code removal;
    if (it->is_regular_file(removal)) fs::remove(it->path(), removal);
  }
}

void Downloader::downloadAsync(std::vector<DownloadUnit> units, std::string batchId) {
  // An empty batch gets no call-back, not even the closing one.
  if (units.empty()) return;
  auto batch = std::make_shared<Batch>(Batch{std::move(batchId), units.size()});
  for (auto& unit : units) {
    net::TransferPump::instance().add(std::make_unique<FileDownload>(state_, batch, std::move(unit)));
  }
}

}  // namespace engine
