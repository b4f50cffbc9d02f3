#include "storage/settings_file.hpp"

#include <sqlite3.h>

#include <cstdio>
#include <string_view>

#include "engine/storage/settings.hpp"

namespace engine::storage {
namespace {

// A write that finds the file locked by another process gives up after this
// long rather than hold up a frame; it is tried again later.
constexpr int kBusyMilliseconds = 2;

bool isDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool isBusy(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// The path as an SQLite file URI: the characters a URI gives a meaning to are escaped.
std::string fileUri(const std::string& path, SettingsFile::Access access) {
  std::string uri = "file:";
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  switch (access) {
    case SettingsFile::Access::ReadWrite: return uri;
    case SettingsFile::Access::ReadOnly: return uri + "?mode=ro";
    case SettingsFile::Access::Immutable: return uri + "?immutable=1";
  }
  return uri;
}

// An empty view may have no data pointer, which SQLite would bind as NULL.
void bindText(sqlite3_stmt* s, int index, std::string_view text) {
  sqlite3_bind_text(s, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string columnText(sqlite3_stmt* s, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, column)));
}

void finalize(sqlite3_stmt*& s) {
  sqlite3_finalize(s);
  s = nullptr;
}

}  // namespace

SettingsFile::Opening SettingsFile::open(const std::string& path, Access access) {
  Opening opening;
  const int flags = SQLITE_OPEN_URI | (access == Access::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                                                     : SQLITE_OPEN_READONLY);
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(fileUri(path, access).c_str(), &raw, flags, nullptr);
  std::unique_ptr<SettingsFile> file(raw ? new SettingsFile(raw) : nullptr);
  auto failed = [&](int code) {
    opening.problem = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
    opening.damaged = isDamage(code);
    opening.busy = isBusy(code);
    return std::move(opening);
  };
  if (rc != SQLITE_OK) return failed(rc);
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyMilliseconds);
  // SQLite refuses to load a longer value, so a huge row costs nothing to skip.
  sqlite3_limit(raw, SQLITE_LIMIT_LENGTH, static_cast<int>(Settings::kMaxKeyBytes + Settings::kMaxValueBytes + 64));

  std::string problem;
  if (access == Access::ReadWrite &&
      !file->exec("PRAGMA journal_mode=WAL;"
                  "PRAGMA synchronous=NORMAL;"
                  "CREATE TABLE IF NOT EXISTS settings("
                  "  key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID;",
                  &problem)) {
    return failed(sqlite3_errcode(raw));
  }
  // A damaged page can leave the header readable; quick_check walks every page.
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(raw, "PRAGMA quick_check(1)", -1, &check, nullptr) != SQLITE_OK) {
    return failed(sqlite3_errcode(raw));
  }
  const int step = sqlite3_step(check);
  const auto* verdict = step == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : nullptr;
  const std::string answer = verdict ? verdict : "";
  sqlite3_finalize(check);
  if (step != SQLITE_ROW) return failed(sqlite3_errcode(raw));
  if (answer != "ok") {
    opening.problem = answer.empty() ? "integrity check failed" : answer;
    opening.damaged = true;
    return opening;
  }
  // A store with no table yet holds nothing to read.
  if (!file->prepare(&problem)) {
    if (access == Access::ReadWrite) return failed(sqlite3_errcode(raw));
    opening.problem = "no settings in the file";
    return opening;
  }
  // A file can be writable while its log is not (a read-only directory, a log
  // left read-only): only taking the write lock tells.
  if (access != Access::ReadWrite) {
    problem = "opened to read only";
  } else if (sqlite3_db_readonly(raw, "main")) {
    problem = "the file is read-only";
  } else {
    file->writable_ = file->exec("BEGIN IMMEDIATE; COMMIT;", &problem);
  }
  if (!file->writable_) {
    opening.problem = problem;
    opening.busy = isBusy(sqlite3_errcode(raw));
  }
  opening.file = std::move(file);
  return opening;
}

SettingsFile::~SettingsFile() {
  finalize(rows_);
  finalize(keyAt_);
  finalize(upsert_);
  sqlite3_close_v2(db_);
}

bool SettingsFile::exec(const char* sql, std::string* problem) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  *problem = message ? message : sqlite3_errmsg(db_);
  sqlite3_free(message);
  return false;
}

bool SettingsFile::prepare(std::string* problem) {
  const std::pair<const char*, sqlite3_stmt**> statements[] = {
      {"SELECT key, kind, value FROM settings LIMIT -1 OFFSET ?1", &rows_},
      {"SELECT key FROM settings LIMIT 1 OFFSET ?1", &keyAt_},
      {"INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
       &upsert_},
  };
  for (const auto& [sql, into] : statements) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, into, nullptr) != SQLITE_OK) {
      *problem = sqlite3_errmsg(db_);
      return false;
    }
  }
  return true;
}

SettingsFile::Contents SettingsFile::readAll() {
  // One scan in key order. A value over the length limit fails the step that
  // reaches it before SQLite loads it (a lookup by key would load the whole
  // row), so the scan starts again just past that row; rows skipped by OFFSET
  // are not loaded either.
  Contents contents;
  std::size_t total = 0;
  for (int offset = 0;;) {
    sqlite3_reset(rows_);
    sqlite3_bind_int(rows_, 1, offset);
    int rc;
    while ((rc = sqlite3_step(rows_)) == SQLITE_ROW) {
      ++offset;
      std::string key = columnText(rows_, 0);
      StoredValue value;
      value.kind = static_cast<Kind>(sqlite3_column_int(rows_, 1));
      if (value.kind == Kind::String) {
        value.text = columnText(rows_, 2);
      } else {
        value.number = sqlite3_column_int64(rows_, 2);
      }
      if (key.size() > Settings::kMaxKeyBytes || value.text.size() > Settings::kMaxValueBytes) {
        contents.skipped.push_back(std::move(key));
      } else if (total + storedBytes(key, value) > Settings::kMaxTotalBytes) {
        contents.overTotal.push_back(std::move(key));
      } else {
        total += storedBytes(key, value);
        contents.values.emplace(std::move(key), std::move(value));
      }
    }
    sqlite3_reset(rows_);
    if (rc != SQLITE_TOOBIG) return contents;
    sqlite3_bind_int(keyAt_, 1, offset);
    contents.skipped.push_back(sqlite3_step(keyAt_) == SQLITE_ROW ? columnText(keyAt_, 0) : std::string());
    sqlite3_reset(keyAt_);
    ++offset;
  }
}

bool SettingsFile::upsert(const std::string& key, const StoredValue& value) {
  sqlite3_reset(upsert_);
  bindText(upsert_, 1, key);
  sqlite3_bind_int(upsert_, 2, static_cast<int>(value.kind));
  if (value.kind == Kind::String) {
    bindText(upsert_, 3, value.text);
  } else {
    sqlite3_bind_int64(upsert_, 3, value.number);
  }
  const bool ok = sqlite3_step(upsert_) == SQLITE_DONE;
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  return ok;
}

bool SettingsFile::write(const ValueMap& values, const KeySet& keys, std::string* problem) {
  // One key is one statement in autocommit mode, its own transaction.
  const bool batch = keys.size() > 1;
  if (batch && !exec("BEGIN IMMEDIATE", problem)) return false;
  for (const std::string& key : keys) {
    const auto it = values.find(key);
    if (it != values.end() && !upsert(key, it->second)) {
      *problem = sqlite3_errmsg(db_);
      if (batch) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      return false;
    }
  }
  return !batch || exec("COMMIT", problem);
}

}  // namespace engine::storage
