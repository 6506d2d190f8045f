#include "platform/sqlite_settings_store.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <system_error>
#include <unordered_map>

#include <sqlite3.h>

#include "platform/data_folder.h"
#include "platform/log.h"

namespace platform {
namespace {

// Stored type of a row; a key keeps the type it was last set with.
enum Kind : int { kInt = 0, kFloat = 1, kText = 2 };

// Failures that say the file itself is bad, so moving it aside and starting fresh is the right
// answer. Everything else (I/O errors, a full disk, a side file that cannot be opened, a busy
// lock, no memory) says nothing about the file, which is then left untouched.
bool MeansUnreadable(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return true;
    default:
      return false;
  }
}

// Reads every row of the settings table of `db`. Returns the SQLite result of the read
// (SQLITE_DONE when it all went well); `skipped` counts rows of a type this store does not write.
int ReadRows(sqlite3* db, std::unordered_map<std::string, SettingValue>& values, int& skipped) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM settings", -1, &statement, nullptr);
  if (rc != SQLITE_OK) return rc;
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
  sqlite3_finalize(statement);
  return rc;
}

// A "file:" URI of `path` for sqlite3_open_v2 with SQLITE_OPEN_URI.
std::string FileUri(const std::filesystem::path& path, const char* query) {
  std::string uri = "file:";
  for (char c : std::filesystem::absolute(path).string()) {
    if (c == '%') uri += "%25";
    else if (c == '?') uri += "%3f";
    else if (c == '#') uri += "%23";
    else uri.push_back(c);
  }
  return uri + "?" + query;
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
  if (Status usable = CheckFile(path_); !usable) {
    Log::Error(usable.error().message + "; settings are kept in memory only for this run");
    return;
  }
  std::error_code existsError;
  const bool existed = std::filesystem::exists(path_, existsError);
  std::string reason;
  OpenOutcome outcome = TryOpen(reason, true);
  if (outcome == OpenOutcome::Unreadable) {
    MoveAside(reason);                 // logs what happened to the file
    if (movedAside_.empty()) return;   // could not move it: memory only, already logged
    if (TryOpen(reason, true) != OpenOutcome::Ok) {
      Log::Error("A fresh settings database could not be created at " + path_.string() + " (" + reason +
                 "); settings are kept in memory only for this run");
    }
    return;
  }
  if (outcome == OpenOutcome::Ok) return;
  if (!existed) {
    Log::Error("Stored settings at " + path_.string() + " are not available (" + reason +
               "); settings are kept in memory only for this run");
    return;
  }
  // The file is there but cannot be opened for writing now: never treat that as a bad file.
  std::string readReason;
  if (LoadWithoutWriting(readReason)) {
    retryOpen_ = true;
    SuppressFirstWriteFailureLog();  // this line already says that writes wait
    Log::Error("Stored settings at " + path_.string() + " cannot be opened for writing (" + reason +
               "); the file is left as it is, its values are used in memory and changes are written when it "
               "opens again");
  } else {
    Log::Error("Stored settings at " + path_.string() + " are not available (" + reason + "; reading: " +
               readReason + "); the file is left as it is and settings are kept in memory only for this run");
  }
}

Status SqliteSettingsStore::CheckFile(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found || std::filesystem::is_regular_file(status)) {
    return Status::Ok();
  }
  const char* kind = "not a regular file";
  switch (status.type()) {
    case std::filesystem::file_type::fifo: kind = "a FIFO, not a regular file"; break;
    case std::filesystem::file_type::directory: kind = "a folder, not a regular file"; break;
    case std::filesystem::file_type::socket: kind = "a socket, not a regular file"; break;
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character: kind = "a device, not a regular file"; break;
    default: break;
  }
  if (error && status.type() == std::filesystem::file_type::none) {
    return Error{ErrorCode::Io, "Stored settings at " + path.string() + " cannot be looked at (" + error.message() + ")"};
  }
  return Error{ErrorCode::Io, "Stored settings at " + path.string() + " are " + kind};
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

SqliteSettingsStore::OpenOutcome SqliteSettingsStore::TryOpen(std::string& reason, bool load) {
  std::error_code sizeError;
  const std::uintmax_t fileSize = std::filesystem::file_size(path_, sizeError);
  const bool existed = !sizeError;
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](int code, const std::string& what) {
    reason = what;
    Close();
    return MeansUnreadable(code) ? OpenOutcome::Unreadable : OpenOutcome::Unavailable;
  };
  if (rc != SQLITE_OK) return fail(rc, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
  sqlite3_extended_result_codes(db_, 1);
  // At start another process holding the lock briefly is waited for, not taken for corruption;
  // a retry during play never waits (the frame goes on and the next retry comes later).
  sqlite3_busy_timeout(db_, load ? 1000 : 0);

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

  // A file cut short that still checks out is read as it is, but kept as found first: what the
  // cut took may matter to whoever looks into it.
  if (load && existed && fileSize > 0 && copiedAside_.empty()) {
    statement = nullptr;
    std::int64_t pageSize = 0;
    if (sqlite3_prepare_v2(db_, "PRAGMA page_size", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      pageSize = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    if (pageSize > 0 && fileSize % static_cast<std::uintmax_t>(pageSize) != 0) {
      const std::filesystem::path copy = AsidePath();
      std::error_code copyError;
      std::filesystem::copy_file(path_, copy, copyError);
      if (!copyError) copiedAside_ = copy;
      Log::Error("Stored settings at " + path_.string() + " are cut short (" + std::to_string(fileSize) +
                 " bytes, not a whole number of " + std::to_string(pageSize) + "-byte pages); " +
                 (copyError ? "no copy could be kept (" + copyError.message() + ")"
                            : "a copy is kept at " + copy.string()) +
                 " and the game goes on with what could be read");
    }
  }

  if (Status s = Exec("CREATE TABLE IF NOT EXISTS settings ("
                      " key TEXT PRIMARY KEY NOT NULL,"
                      " kind INTEGER NOT NULL,"
                      " value) WITHOUT ROWID");
      !s) {
    return fail(sqlite3_extended_errcode(db_), s.error().message);
  }

  // Loading reads every row; a table of another layout fails to prepare, and is not ours.
  std::unordered_map<std::string, SettingValue> values;
  int skipped = 0;
  if (load) {
    rc = ReadRows(db_, values, skipped);
    if (rc == SQLITE_ERROR) return fail(SQLITE_NOTADB, std::string("not a settings table: ") + sqlite3_errmsg(db_));
    if (rc != SQLITE_DONE) return fail(rc, sqlite3_errmsg(db_));
    if (skipped > 0) {
      Log::Warning("Stored settings at " + path_.string() + ": ignored " + std::to_string(skipped) +
                   " row(s) of an unknown type");
    }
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
  if (Status s = Exec("PRAGMA synchronous=NORMAL"); !s) return fail(sqlite3_extended_errcode(db_), s.error().message);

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
  if (load) LoadValues(std::move(values));
  sqlite3_busy_timeout(db_, 0);  // commits never wait for a lock; see Persist
  return OpenOutcome::Ok;
}

bool SqliteSettingsStore::LoadWithoutWriting(std::string& reason) {
  // Immutable: no lock, no -wal or -shm file opened or made, nothing written. Changes still in
  // a -wal file are not seen; they stay on disk and apply when the database opens normally.
  sqlite3* db = nullptr;
  const std::string uri = FileUri(path_, "immutable=1");
  int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  std::unordered_map<std::string, SettingValue> values;
  int skipped = 0;
  if (rc == SQLITE_OK) rc = ReadRows(db, values, skipped);
  if (rc != SQLITE_DONE) {
    reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    return false;
  }
  sqlite3_close_v2(db);
  LoadValues(std::move(values));
  return true;
}

void SqliteSettingsStore::Close() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  sqlite3_finalize(clear_);
  upsert_ = remove_ = clear_ = nullptr;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

std::filesystem::path SqliteSettingsStore::AsidePath() const {
  const std::string stamp = ".corrupt-" + UtcStamp();
  std::filesystem::path target = WithSuffix(path_, stamp);
  std::error_code error;
  for (int n = 2; std::filesystem::exists(target, error); ++n) {
    target = WithSuffix(path_, stamp + "-" + std::to_string(n));
  }
  return target;
}

void SqliteSettingsStore::MoveAside(const std::string& reason) {
  const std::filesystem::path target = AsidePath();
  std::error_code error;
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
  if (!db_ && retryOpen_) {
    // The values in memory are the file's plus what changed since, so once the database opens
    // again the pending changes are all it needs; nothing is read back over the game's values.
    std::string reason;
    if (TryOpen(reason, false) != OpenOutcome::Ok) {
      return Error{ErrorCode::Io, "the database still cannot be opened (" + reason + ")"};
    }
    retryOpen_ = false;
    Log::Info("Stored settings at " + path_.string() + " opened again; pending changes are written");
  }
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
