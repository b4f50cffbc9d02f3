#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The persistent key-value store shared by every scene and kept across runs.
// Keys are case-sensitive. Reads never write; a read of a key that holds a value
// of another type gives the default. Main thread only.
//
// Every key's current value is held in memory, so a read sees every write at
// once whatever the disk does. Each write is also its own transaction on disk,
// there before it returns: it survives a kill of the process at any moment.
// When the disk refuses a write (full, read-only, locked by another process)
// the value stays in memory, one log line says so, and the unsaved values are
// written again with a later write (at most once a second) and at close().
// Every write is reported to the trace as a "set" event.
class Settings {
 public:
  // A key and a value above these sizes are refused when written (with a log
  // line) and skipped when read from the file.
  static constexpr std::size_t kMaxKeyBytes = 1 << 10;
  static constexpr std::size_t kMaxValueBytes = 1 << 20;
  // All keys and string values together: a write that would take the store
  // past this is refused with a log line, and a file holding more is read in
  // key order up to it (one log line tells how many values were left out).
  static constexpr std::size_t kMaxTotalBytes = 64 << 20;

  static Settings& instance();

  // Opens (or creates) the store file "settings.sqlite" in dir, which is created
  // if missing, and reads every value from it. A file that SQLite finds is not a
  // database or is corrupt is renamed "settings.sqlite.broken-N" with one log
  // line and a fresh store started. Any other trouble (no space, no permission,
  // a read-only directory, a lock held elsewhere) renames nothing: what can be
  // read is read, the game plays on from memory, one log line tells it, and
  // writing is tried again later. True when the file takes writes. Until
  // opened, and again after close(), values live in memory only and start empty.
  bool open(const std::string& dir);
  // Writes what is still unsaved, if the disk lets it, and forgets every value.
  void close();
  // Whether the store is opened and every value written is on disk.
  bool saved() const;

  bool getBool(std::string_view key, bool fallback) const;
  int getInt(std::string_view key, int fallback) const;
  std::string getString(std::string_view key, std::string_view fallback) const;

  void setBool(std::string_view key, bool value);
  void setInt(std::string_view key, int value);
  void setString(std::string_view key, std::string_view value);

 private:
  Settings();
  ~Settings();
  struct Impl;
  Impl* impl_;
};

}  // namespace engine
