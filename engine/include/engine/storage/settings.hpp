#pragma once

#include <string>
#include <string_view>

namespace engine {

// The persistent key-value store shared by every scene and kept across runs.
// Keys are case-sensitive. Reads never write; every write is on disk before it
// returns and is reported to the trace as a "set" event.
class Settings {
 public:
  static Settings& instance();

  // Opens (or creates) the store in dir; a store that cannot be read is moved
  // aside and a fresh one started. Until opened, values live in memory only.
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
