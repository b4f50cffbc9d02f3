#include "engine/storage/settings.hpp"

#include <chrono>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/base/log.hpp"
#include "engine/base/trace.hpp"
#include "platform/storage_sync.hpp"
#include "storage/settings_file.hpp"

namespace fs = std::filesystem;

namespace engine {
namespace {

using storage::Kind;
using storage::SettingsFile;
using storage::StoredValue;
using Clock = std::chrono::steady_clock;

constexpr const char* kLogTag = "Settings";
constexpr const char* kFileName = "settings.sqlite";
// After the disk has refused a write, further writes stay in memory this long
// before the next try, so a lock held elsewhere costs a frame at most once a second.
constexpr auto kRetryInterval = std::chrono::seconds(1);

// Renames the database and its log files to the first free ".broken-N" name.
std::string moveAside(const fs::path& path) {
  std::error_code ec;
  for (int n = 1;; ++n) {
    const fs::path target = path.string() + ".broken-" + std::to_string(n);
    if (fs::exists(target, ec)) continue;
    fs::rename(path, target, ec);
    if (ec) return {};
    for (const char* suffix : {"-wal", "-shm"}) {
      const fs::path side = path.string() + suffix;
      if (fs::exists(side, ec)) fs::rename(side, target.string() + suffix, ec);
    }
    return target.string();
  }
}

// Whatever of the file can be read, for a store that cannot be written.
SettingsFile::Contents readWhatCan(const std::string& path) {
  auto opening = SettingsFile::open(path, SettingsFile::Access::ReadOnly);
  // Without a lock of its own the file is read as it lies; not while another process writes it.
  if (!opening.file && !opening.busy && !opening.damaged) {
    opening = SettingsFile::open(path, SettingsFile::Access::Immutable);
  }
  return opening.file ? opening.file->readAll() : SettingsFile::Contents{};
}

void logSkipped(const SettingsFile::Contents& contents) {
  for (const std::string& key : contents.skipped) {
    logError(kLogTag, "skipped \"" + key.substr(0, 64) + "\": its value is over the size limit");
  }
  if (contents.overTotal.empty()) return;
  logError(kLogTag, "skipped " + std::to_string(contents.overTotal.size()) + " values from \"" +
                        contents.overTotal.front().substr(0, 64) + "\" on: the store is over its total limit of " +
                        std::to_string(Settings::kMaxTotalBytes >> 20) + " MiB");
}

std::size_t totalBytes(const storage::ValueMap& values) {
  std::size_t total = 0;
  for (const auto& [key, value] : values) total += storage::storedBytes(key, value);
  return total;
}

}  // namespace

struct Settings::Impl {
  storage::ValueMap values;         // every key's current value
  std::size_t bytes = 0;            // their storedBytes, within kMaxTotalBytes
  storage::KeySet unsaved;          // keys whose value is not on disk yet
  std::unique_ptr<SettingsFile> file;  // open for writing; null while the disk refuses
  std::string path;                 // empty while the store is not opened
  Clock::time_point nextTry{};
  bool troubled = false;  // the trouble has been logged and not yet overcome

  void trouble(const std::string& problem) {
    nextTry = Clock::now() + kRetryInterval;
    if (troubled) return;
    troubled = true;
    logError(kLogTag, "cannot save the settings in " + path + " (" + problem +
                          "); playing on with every value in memory, saving again later");
  }

  // Opens the file for writing again; the values it holds come in, except those
  // written since (they win).
  bool reconnect(std::string* problem) {
    auto opening = SettingsFile::open(path, SettingsFile::Access::ReadWrite);
    if (!opening.file || !opening.file->writable()) {
      *problem = opening.problem;
      return false;
    }
    SettingsFile::Contents contents = opening.file->readAll();
    logSkipped(contents);
    for (auto& [key, value] : contents.values) {
      if (unsaved.contains(key)) continue;
      // What came in meanwhile takes no more than the room left.
      const auto it = values.find(key);
      const std::size_t now = it == values.end() ? 0 : storage::storedBytes(key, it->second);
      if (bytes - now + storage::storedBytes(key, value) > kMaxTotalBytes) continue;
      bytes = bytes - now + storage::storedBytes(key, value);
      values.insert_or_assign(key, std::move(value));
    }
    file = std::move(opening.file);
    return true;
  }

  // Writes what is unsaved; unless forced, not before the retry time after a failure.
  void save(bool force) {
    if (path.empty() || unsaved.empty()) return;
    if (!force && troubled && Clock::now() < nextTry) return;
    std::string problem;
    if (!file && !reconnect(&problem)) return trouble(problem);
    if (!file->write(values, unsaved, &problem)) return trouble(problem);
    unsaved.clear();
    platform::writableFilesChanged();
    if (troubled) logInfo(kLogTag, "the settings are saved again in " + path);
    troubled = false;
  }

  // False, with a log line, for a key or value too large to store, or one
  // that would take the store over its total.
  bool fits(std::string_view key, std::size_t valueBytes) const {
    const std::string shown = "refused to store \"" + std::string(key.substr(0, 64)) + "\": ";
    if (key.size() > kMaxKeyBytes || valueBytes > kMaxValueBytes) {
      logError(kLogTag, shown + std::to_string(key.size() + valueBytes) + " bytes, over the size limit");
      return false;
    }
    const auto it = values.find(key);
    const std::size_t now = it == values.end() ? 0 : storage::storedBytes(key, it->second);
    if (bytes - now + key.size() + valueBytes <= kMaxTotalBytes) return true;
    logError(kLogTag, shown + "the store would hold over its total limit of " + std::to_string(kMaxTotalBytes >> 20) +
                          " MiB");
    return false;
  }

  void set(std::string_view key, StoredValue value) {
    const auto it = values.find(key);
    if (it != values.end()) bytes -= storage::storedBytes(key, it->second);
    bytes += storage::storedBytes(key, value);
    values.insert_or_assign(std::string(key), std::move(value));
    unsaved.emplace(key);
    save(false);
  }

  const StoredValue* find(std::string_view key, Kind kind) const {
    const auto it = values.find(key);
    return it != values.end() && it->second.kind == kind ? &it->second : nullptr;
  }
};

Settings& Settings::instance() {
  static Settings settings;
  return settings;
}

Settings::Settings() : impl_(new Impl) {}
Settings::~Settings() { delete impl_; }

bool Settings::open(const std::string& dir) {
  close();
  std::error_code ec;
  fs::create_directories(dir, ec);
  Impl& s = *impl_;
  s.path = (fs::path(dir) / kFileName).string();
  auto opening = SettingsFile::open(s.path, SettingsFile::Access::ReadWrite);
  if (opening.damaged) {
    // Only a file that is no database, or a corrupt one, is given up.
    const std::string aside = moveAside(s.path);
    logError(kLogTag, "damaged store " + s.path + " (" + opening.problem + "); " +
                          (aside.empty() ? "it cannot be moved aside" : "moved to " + aside + ", starting afresh"));
    if (aside.empty()) {
      s.troubled = true;
      s.nextTry = Clock::now() + kRetryInterval;
      return false;
    }
    opening = SettingsFile::open(s.path, SettingsFile::Access::ReadWrite);
  }
  SettingsFile::Contents contents = opening.file ? opening.file->readAll() : readWhatCan(s.path);
  logSkipped(contents);
  s.values = std::move(contents.values);
  s.bytes = totalBytes(s.values);
  if (opening.file && opening.file->writable()) {
    s.file = std::move(opening.file);
    return true;
  }
  s.trouble(opening.problem);
  return false;
}

void Settings::close() {
  impl_->save(true);
  if (!impl_->path.empty() && !impl_->unsaved.empty()) {
    logError(kLogTag, std::to_string(impl_->unsaved.size()) + " values could not be saved in " + impl_->path);
  }
  *impl_ = Impl{};
}

bool Settings::saved() const { return !impl_->path.empty() && impl_->unsaved.empty(); }

bool Settings::getBool(std::string_view key, bool fallback) const {
  const StoredValue* value = impl_->find(key, Kind::Bool);
  return value ? value->number != 0 : fallback;
}
int Settings::getInt(std::string_view key, int fallback) const {
  const StoredValue* value = impl_->find(key, Kind::Int);
  return value ? static_cast<int>(value->number) : fallback;
}
std::string Settings::getString(std::string_view key, std::string_view fallback) const {
  const StoredValue* value = impl_->find(key, Kind::String);
  return value ? value->text : std::string(fallback);
}

void Settings::setBool(std::string_view key, bool value) {
  if (!impl_->fits(key, 0)) return;
  impl_->set(key, {Kind::Bool, value ? 1 : 0, {}});
  trace::setBool(key, value);
}
void Settings::setInt(std::string_view key, int value) {
  if (!impl_->fits(key, 0)) return;
  impl_->set(key, {Kind::Int, value, {}});
  trace::setInt(key, value);
}
void Settings::setString(std::string_view key, std::string_view value) {
  if (!impl_->fits(key, value.size())) return;
  impl_->set(key, {Kind::String, 0, std::string(value)});
  trace::setString(key, value);
}

}  // namespace engine
