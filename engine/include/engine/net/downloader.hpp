#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct DownloadUnit {
  std::string sourceUrl;    // http, https or file URL
  std::string storagePath;  // full path of the file to write; its folders are created
  std::string customId;     // handed back in the call-backs
};

struct DownloadError {
  DownloadUnit unit;
  std::string batchId;
  long status = 0;      // HTTP status; 0 when none came
  std::string message;  // what went wrong, for the log
};

struct DownloadProgress {
  DownloadUnit unit;
  std::string batchId;
  std::size_t received = 0;  // bytes so far
  std::size_t total = 0;     // bytes announced; 0 when unknown
};

// Downloads batches of files into place, without threads: transfers run through
// the frame loop's scheduler and every call-back comes on the main thread from
// Director::mainLoop(). Each file is written under a temporary name beside its
// storage path and renamed into place only when complete, so a failed or cut
// download leaves whatever was at the path before (or nothing) and no partial
// file. The call-backs and the limits can be changed at any time; a file takes
// the limits in force when it starts. Destroying the downloader stops its
// transfers, removes their temporary files and silences its call-backs.
class Downloader {
 public:
  Downloader();
  ~Downloader();
  Downloader(const Downloader&) = delete;
  Downloader& operator=(const Downloader&) = delete;

  // Once per file with the unit's identifier, then once more with empty url and
  // path and the batch identifier when every file of the batch has succeeded.
  std::function<void(const std::string& url, const std::string& path, const std::string& id)> onSuccess;
  // Once per file that failed; the batch then reports no success of its own.
  std::function<void(const DownloadError&)> onError;
  // After each frame in which a file received bytes.
  std::function<void(const DownloadProgress&)> onProgress;
  // Looks at each file (at path, with its batch identifier) once it has arrived
  // in full, before it is put in place: a non-empty answer is why the file is
  // refused, and it fails with that message. Unset, every complete file is taken.
  std::function<std::string(const std::string& path, const std::string& batchId)> checkFile;

  // Seconds allowed to connect; 30 until set.
  void setConnectionTimeout(double seconds);
  // A larger file fails; 16 MiB until set.
  void setMaxFileBytes(std::size_t bytes);
  // A file still arriving after this long fails, so that no server holds a
  // transfer slot for long however it trickles; 60 s until set.
  void setTransferTimeLimit(double seconds);
  // A file that arrives slower than bytesPerSecond for `seconds` in a row
  // fails; 1 KiB/s for 10 s until set.
  void setMinimumRate(long bytesPerSecond, long seconds);

  // Removes what downloads into dir left behind when their process was killed
  // (the temporary files beside their storage paths). Only while no download
  // writes into dir.
  static void removeLeftovers(const std::string& dir);

  // Files start from the next frame, a few at a time; each traces "download"
  // {url, path} as it starts. An empty batch is ignored.
  void downloadAsync(std::vector<DownloadUnit> units, std::string batchId);

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace engine
