#pragma once

#include <string>
#include <string_view>

namespace engine {

// The persistent key-value store shared by every scene and kept across runs.
// Keys are case-sensitive. Reads never write; a read of a key that holds a value
// of another type gives the default. Every write is its own transaction, on disk
// before it returns (it survives a crash of the process at any moment), and is
// reported to the trace as a "set" event. Main thread only.
class Settings {
 public:
  static Settings& instance();

  // Opens (or creates) the store file "settings.sqlite" in dir, which is created
  // if missing. A file that is not a sound store is renamed "settings.sqlite.broken-N"
  // with one log line and a fresh store started. False (and the store left as
  // it was) only when no store can be made in dir. Until opened, and again after
  // close(), values live in memory only and start empty.
  bool open(const std::string& dir);
  void close();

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
