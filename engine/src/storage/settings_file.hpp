#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::storage {

// The stored kind keeps a bool apart from an int; a read of another kind than
// was written gives the caller's default.
enum class Kind : int { Bool = 0, Int = 1, String = 2 };

struct StoredValue {
  Kind kind = Kind::Int;
  long long number = 0;  // Bool and Int
  std::string text;      // String
};
using ValueMap = std::map<std::string, StoredValue, std::less<>>;

// What one key and its value count towards Settings::kMaxTotalBytes.
inline std::size_t storedBytes(std::string_view key, const StoredValue& value) { return key.size() + value.text.size(); }
using KeySet = std::set<std::string, std::less<>>;

// The SQLite file that holds the settings, one row per key, with its prepared
// statements. Commits go through a write-ahead log without a disk sync each:
// a commit that has returned is in the system's file cache and survives a kill
// of the process. A power cut or a crash of the system may lose the commits
// made since the log was last copied into the file (about every thousand
// writes), never the file's consistency.
class SettingsFile {
 public:
  enum class Access { ReadWrite, ReadOnly, Immutable };
  struct Opening {
    std::unique_ptr<SettingsFile> file;  // null when nothing could be opened
    bool damaged = false;                // SQLite finds no database, or a corrupt one
    bool busy = false;                   // another process holds it locked
    std::string problem;                 // why it is not open for writing; empty when it is
  };
  // ReadWrite creates the file if missing. ReadOnly honours other processes'
  // locks; Immutable reads the file as it lies, without a lock, and misses what
  // another process may have only in its log.
  static Opening open(const std::string& path, Access access);

  ~SettingsFile();
  SettingsFile(const SettingsFile&) = delete;
  SettingsFile& operator=(const SettingsFile&) = delete;

  bool writable() const { return writable_; }

  struct Contents {
    ValueMap values;
    std::vector<std::string> skipped;    // keys whose row is over the size limits, not read
    std::vector<std::string> overTotal;  // keys left out once the values read reached the total limit
  };
  // Every row, in key order, up to Settings::kMaxTotalBytes of keys and
  // values. Values over the limits are never loaded into memory.
  Contents readAll();

  // Writes the current value of each of keys in one transaction; false, with
  // the reason in problem, when nothing was written.
  bool write(const ValueMap& values, const KeySet& keys, std::string* problem);

 private:
  explicit SettingsFile(sqlite3* db) : db_(db) {}
  bool prepare(std::string* problem);
  bool exec(const char* sql, std::string* problem);
  bool upsert(const std::string& key, const StoredValue& value);

  sqlite3* db_;
  bool writable_ = false;
  sqlite3_stmt* rows_ = nullptr;
  sqlite3_stmt* keyAt_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
};

}  // namespace engine::storage
