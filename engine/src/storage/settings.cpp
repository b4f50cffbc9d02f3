#include "engine/storage/settings.hpp"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <type_traits>

#include "engine/base/log.hpp"
#include "engine/base/trace.hpp"

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr const char* kLogTag = "Settings";
constexpr const char* kFileName = "settings.sqlite";

// The stored kind keeps a bool apart from an int; a read of another kind than
// was written gives the caller's default.
enum class Kind : int { Bool = 0, Int = 1, String = 2 };

struct StatementCloser {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

struct DatabaseCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

// An empty view may have no data pointer, which SQLite would bind as NULL.
void bindText(sqlite3_stmt* s, int index, std::string_view text) {
  sqlite3_bind_text(s, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// One open database with its prepared statements.
class Store {
 public:
  // Opens path (":memory:" for a store in memory); empty when the file is not a
  // readable, sound settings database. *busy tells that another process holds it
  // locked, which is no damage.
  static std::optional<Store> open(const std::string& path, std::string* problem, bool* busy) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw);
    *busy = false;
    if (rc != SQLITE_OK) {
      *problem = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
      return std::nullopt;
    }
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), 2000);
    // WAL with synchronous=FULL syncs the log at every commit, so a write that
    // has returned survives a crash of the process and of the machine.
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS settings("
        "  key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID;";
    if (!exec(db.get(), setup, problem) || !quickCheck(db.get(), problem)) {
      const int code = sqlite3_errcode(db.get()) & 0xff;
      *busy = code == SQLITE_BUSY || code == SQLITE_LOCKED;
      return std::nullopt;
    }
    Store store(std::move(db));
    if (!store.prepare(problem)) return std::nullopt;
    return store;
  }

  template <class T>
  std::optional<T> read(std::string_view key, Kind kind) const {
    sqlite3_stmt* s = select_.get();
    sqlite3_reset(s);
    bindText(s, 1, key);
    std::optional<T> result;
    if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_int(s, 0) == static_cast<int>(kind)) {
      if constexpr (std::is_same_v<T, std::string>) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        result = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
      } else {
        result = static_cast<T>(sqlite3_column_int64(s, 1));
      }
    }
    sqlite3_reset(s);
    return result;
  }

  // One statement in autocommit mode: its own transaction, synced before it returns.
  bool write(std::string_view key, Kind kind, const std::string_view* text, long long number) {
    sqlite3_stmt* s = upsert_.get();
    sqlite3_reset(s);
    bindText(s, 1, key);
    sqlite3_bind_int(s, 2, static_cast<int>(kind));
    if (text) {
      bindText(s, 3, *text);
    } else {
      sqlite3_bind_int64(s, 3, number);
    }
    const bool ok = sqlite3_step(s) == SQLITE_DONE;
    if (!ok) logError(kLogTag, "cannot write \"" + std::string(key) + "\": " + sqlite3_errmsg(db_.get()));
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return ok;
  }

 private:
  explicit Store(Database db) : db_(std::move(db)) {}

  static bool exec(sqlite3* db, const char* sql, std::string* problem) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    *problem = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
  }

  // A damaged page can leave the header readable; quick_check walks every page.
  static bool quickCheck(sqlite3* db, std::string* problem) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &raw, nullptr) != SQLITE_OK) {
      *problem = sqlite3_errmsg(db);
      return false;
    }
    Statement check(raw);
    if (sqlite3_step(raw) != SQLITE_ROW) {
      *problem = sqlite3_errmsg(db);
      return false;
    }
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    if (verdict && std::string_view(verdict) == "ok") return true;
    *problem = verdict ? verdict : "integrity check failed";
    return false;
  }

  bool prepareOne(const char* sql, Statement& into, std::string* problem) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
      *problem = sqlite3_errmsg(db_.get());
      return false;
    }
    into.reset(raw);
    return true;
  }

  bool prepare(std::string* problem) {
    return prepareOne("SELECT kind, value FROM settings WHERE key = ?1", select_, problem) &&
           prepareOne("INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
                      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                      upsert_, problem);
  }

  Database db_;
  Statement select_;
  Statement upsert_;
};

Store memoryStore() {
  std::string problem;
  bool busy = false;
  auto store = Store::open(":memory:", &problem, &busy);
  if (!store) {
    logError(kLogTag, "cannot start a store in memory: " + problem);
    std::abort();
  }
  return std::move(*store);
}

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

}  // namespace

struct Settings::Impl {
  Store store = memoryStore();
};

Settings& Settings::instance() {
  static Settings settings;
  return settings;
}

Settings::Settings() : impl_(new Impl) {}
Settings::~Settings() { delete impl_; }

bool Settings::open(const std::string& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  const fs::path path = fs::path(dir) / kFileName;
  std::string problem;
  bool busy = false;
  auto store = Store::open(path.string(), &problem, &busy);
  if (!store && busy) {
    logError(kLogTag, "store " + path.string() + " is held by another process: " + problem);
    return false;
  }
  if (!store) {
    const std::string aside = moveAside(path);
    logError(kLogTag, "unreadable store " + path.string() + " (" + problem + "); " +
                          (aside.empty() ? "it cannot be moved aside" : "moved to " + aside) +
                          ", starting afresh");
    if (!aside.empty()) store = Store::open(path.string(), &problem, &busy);
    if (!store) return false;
  }
  impl_->store = std::move(*store);
  return true;
}

void Settings::close() { impl_->store = memoryStore(); }

bool Settings::getBool(std::string_view key, bool fallback) const {
  return impl_->store.read<long long>(key, Kind::Bool).value_or(fallback) != 0;
}
int Settings::getInt(std::string_view key, int fallback) const {
  return static_cast<int>(impl_->store.read<long long>(key, Kind::Int).value_or(fallback));
}
std::string Settings::getString(std::string_view key, std::string_view fallback) const {
  return impl_->store.read<std::string>(key, Kind::String).value_or(std::string(fallback));
}

void Settings::setBool(std::string_view key, bool value) {
  impl_->store.write(key, Kind::Bool, nullptr, value ? 1 : 0);
  trace::setBool(key, value);
}
void Settings::setInt(std::string_view key, int value) {
  impl_->store.write(key, Kind::Int, nullptr, value);
  trace::setInt(key, value);
}
void Settings::setString(std::string_view key, std::string_view value) {
  impl_->store.write(key, Kind::String, &value, 0);
  trace::setString(key, value);
}

}  // namespace engine
