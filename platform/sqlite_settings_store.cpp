#include "platform/sqlite_settings_store.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include <sqlite3.h>

#include "platform/data_folder.h"
#include "platform/log.h"

namespace platform {
namespace {

// Stored type of a row; a key keeps the type it was last set with.
enum Kind : int { kInt = 0, kFloat = 1, kText = 2 };

// Failures that say the file itself is bad (as opposed to busy, full or out of memory), so
// moving it aside and starting fresh is the right answer.
bool MeansUnreadable(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_IOERR:
    case SQLITE_ERROR:  // a table of another layout, a missing column
    case SQLITE_SCHEMA:
    case SQLITE_MISMATCH:
      return true;
    default:
      return false;
  }
}

std::string UtcStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
  return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
  return std::filesystem::path(path.string() + suffix);
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path path) : path_(std::move(path)) {
  std::string reason;
  OpenOutcome outcome = TryOpen(reason);
  if (outcome == OpenOutcome::Unreadable) {
    MoveAside(reason);                 // logs what happened to the file
    if (movedAside_.empty()) return;   // could not move it: memory only, already logged
    if (TryOpen(reason) != OpenOutcome::Ok) {
      Log::Error("A fresh settings database could not be created at " + path_.string() + " (" + reason +
                 "); settings are kept in memory only for this run");
    }
    return;
  }
  if (outcome == OpenOutcome::Unavailable) {
    Log::Error("Stored settings at " + path_.string() + " are not available (" + reason +
               "); the file is left as it is and settings are kept in memory only for this run");
  }
}

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::OpenInDataFolder() {
  return std::make_unique<SqliteSettingsStore>(DataFolder::Path() / kFileName);
}

SqliteSettingsStore::~SqliteSettingsStore() {
  CommitPending();
  Close();
}

Status SqliteSettingsStore::Exec(const char* sql) {
  char* message = nullptr;
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return Status::Ok();
  std::string text = message ? message : sqlite3_errstr(rc);
  sqlite3_free(message);
  return Error{ErrorCode::Io, text};
}

SqliteSettingsStore::OpenOutcome SqliteSettingsStore::TryOpen(std::string& reason) {
  std::error_code existsError;
  const bool existed = std::filesystem::exists(path_, existsError);
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](int code, const std::string& what) {
    reason = what;
    Close();
    // A file that could not even be opened is only "unreadable" when there is a file.
    if ((code & 0xff) == SQLITE_CANTOPEN && !existed) return OpenOutcome::Unavailable;
    return MeansUnreadable(code) ? OpenOutcome::Unreadable : OpenOutcome::Unavailable;
  };
  if (rc != SQLITE_OK) return fail(rc, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
  sqlite3_extended_result_codes(db_, 1);
  // Another instance holding the lock briefly is waited for, not taken for corruption.
  sqlite3_busy_timeout(db_, 1000);

  // The first statement reads the header: garbage shows up here as "file is not a database".
  sqlite3_stmt* statement = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &statement, nullptr);
  std::string check;
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(statement, 0);
      if (!check.empty()) check += "; ";
      check += text ? reinterpret_cast<const char*>(text) : "";
    }
  }
  sqlite3_finalize(statement);
  if (rc != SQLITE_DONE) return fail(rc, sqlite3_errmsg(db_));
  if (check != "ok") return fail(SQLITE_CORRUPT, "integrity check failed: " + check);

  if (Status s = Exec("CREATE TABLE IF NOT EXISTS settings ("
                      " key TEXT PRIMARY KEY NOT NULL,"
                      " kind INTEGER NOT NULL,"
                      " value) WITHOUT ROWID");
      !s) {
    return fail(sqlite3_errcode(db_), s.error().message);
  }

  // Loading reads every row; a table of another layout fails here.
  statement = nullptr;
  rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM settings", -1, &statement, nullptr);
  std::unordered_map<std::string, SettingValue> values;
  int skipped = 0;
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
      const char* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      std::string keyText(key ? key : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
      int kind = sqlite3_column_int(statement, 1);
      int type = sqlite3_column_type(statement, 2);
      if (kind == kInt && type == SQLITE_INTEGER) {
        values[keyText] = static_cast<int>(sqlite3_column_int64(statement, 2));
      } else if (kind == kFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        values[keyText] = static_cast<float>(sqlite3_column_double(statement, 2));
      } else if (kind == kText && type == SQLITE_TEXT) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
        values[keyText] = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 2)));
      } else {
        ++skipped;  // written by something else; the key is left on disk untouched
      }
    }
  }
  sqlite3_finalize(statement);
  if (rc != SQLITE_DONE) return fail(rc, sqlite3_errmsg(db_));
  if (skipped > 0) {
    Log::Warning("Stored settings at " + path_.string() + ": ignored " + std::to_string(skipped) +
                 " row(s) of an unknown type");
  }

  // WAL only once the file has proved readable, so a bad file is set aside exactly as found.
  statement = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &statement, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(statement);
  std::string mode = (rc == SQLITE_ROW) ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)) : "";
  sqlite3_finalize(statement);
  if (rc != SQLITE_ROW) return fail(rc, sqlite3_errmsg(db_));
  if (mode != "wal") return fail(SQLITE_CANTOPEN, "WAL mode refused (journal mode " + mode + ")");
  // In WAL mode NORMAL keeps every commit safe from a killed process; explicit saves raise it
  // to FULL for that transaction, which also survives a power cut.
  if (Status s = Exec("PRAGMA synchronous=NORMAL"); !s) return fail(SQLITE_ERROR, s.error().message);

  const char* upsert =
      "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3)"
      " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
  if ((rc = sqlite3_prepare_v3(db_, upsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr)) != SQLITE_OK ||
      (rc = sqlite3_prepare_v3(db_, "DELETE FROM settings WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &remove_,
                               nullptr)) != SQLITE_OK ||
      (rc = sqlite3_prepare_v3(db_, "DELETE FROM settings", -1, SQLITE_PREPARE_PERSISTENT, &clear_, nullptr)) !=
          SQLITE_OK) {
    return fail(rc, sqlite3_errmsg(db_));
  }
  LoadValues(std::move(values));
  return OpenOutcome::Ok;
}

void SqliteSettingsStore::Close() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  sqlite3_finalize(clear_);
  upsert_ = remove_ = clear_ = nullptr;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void SqliteSettingsStore::MoveAside(const std::string& reason) {
  const std::string stamp = ".corrupt-" + UtcStamp();
  std::filesystem::path target = WithSuffix(path_, stamp);
  std::error_code error;
  for (int n = 2; std::filesystem::exists(target, error); ++n) {
    target = WithSuffix(path_, stamp + "-" + std::to_string(n));
  }
  std::filesystem::rename(path_, target, error);
  if (error) {
    Log::Error("Stored settings at " + path_.string() + " could not be read (" + reason +
               ") and could not be moved aside (" + error.message() +
               "); settings are kept in memory only for this run");
    return;
  }
  // The journal files belong to the bad database: keep them beside it, out of the fresh one's way.
  for (const char* journal : {"-wal", "-shm"}) {
    std::filesystem::path from = WithSuffix(path_, journal);
    if (std::filesystem::exists(from, error)) std::filesystem::rename(from, WithSuffix(target, journal), error);
  }
  movedAside_ = target;
  Log::Error("Stored settings at " + path_.string() + " could not be read (" + reason + "); moved aside to " +
             target.string() + " and started with empty settings");
}

Status SqliteSettingsStore::Persist(const ChangeSet& changes, CommitKind kind) {
  if (!db_) return Status::Ok();  // memory only: the open failure was logged once
  const bool durable = kind == CommitKind::Save;
  if (durable) {
    if (Status s = Exec("PRAGMA synchronous=FULL"); !s) return s;
  }
  auto finish = [&](Status status) {
    if (durable) (void)Exec("PRAGMA synchronous=NORMAL");
    return status;
  };
  if (Status s = Exec("BEGIN IMMEDIATE"); !s) return finish(s);

  auto step = [&](sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
  };
  bool ok = true;
  if (changes.clearAll) ok = step(clear_);
  for (std::size_t i = 0; ok && i < changes.changes.size(); ++i) {
    const auto& [key, value] = changes.changes[i];
    if (!value) {
      sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      ok = step(remove_);
      continue;
    }
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* number = std::get_if<int>(&*value)) {
      sqlite3_bind_int(upsert_, 2, kInt);
      sqlite3_bind_int(upsert_, 3, *number);
    } else if (const float* real = std::get_if<float>(&*value)) {
      sqlite3_bind_int(upsert_, 2, kFloat);
      sqlite3_bind_double(upsert_, 3, static_cast<double>(*real));
    } else {
      const std::string& text = std::get<std::string>(*value);
      sqlite3_bind_int(upsert_, 2, kText);
      sqlite3_bind_text(upsert_, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    ok = step(upsert_);
  }
  if (!ok) {
    std::string message = sqlite3_errmsg(db_);
    (void)Exec("ROLLBACK");
    return finish(Error{ErrorCode::Io, message});
  }
  if (Status s = Exec("COMMIT"); !s) {
    (void)Exec("ROLLBACK");
    return finish(s);
  }
  return finish(Status::Ok());
}

}  // namespace platform
