#pragma once
// Stored settings kept in an SQLite database (normally "settings.db" in the player's data
// folder). Opening loads every value into memory; Save() and CommitPending() write the pending
// changes in one transaction with prepared statements and bound parameters.
//
//   auto store = platform::SqliteSettingsStore::OpenInDataFolder();
//   store->SetInt("Gold", 10);
//   store->CommitPending();   // the engine does this at the end of the frame
//
// Durability: the database runs in WAL mode. A commit survives the process being killed the
// moment it returns; an explicit Save() is also synced to the device, so it survives a power
// cut as well.
// A database that cannot be read (not a database, corrupt, wrong layout, unreadable file) is
// moved aside as "<name>.corrupt-<UTC yyyyMMddTHHmmss>" (then "-2", "-3"... so no earlier
// moved file is ever replaced; its -wal/-shm files go along), one error
// line says so, and the store starts empty. When even a fresh database cannot be opened (no
// writable folder, a lock held elsewhere) the store keeps working in memory only, logged once;
// the game never crashes on its settings.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/settings_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteSettingsStore final : public SettingsStore {
 public:
  // The file name inside the data folder.
  static constexpr const char* kFileName = "settings.db";

  // Opens (or creates) the database at `path`; never fails, see the header comment.
  explicit SqliteSettingsStore(std::filesystem::path path);
  // Opens DataFolder::Path() / kFileName.
  static std::unique_ptr<SqliteSettingsStore> OpenInDataFolder();
  // Commits what is pending, then closes the database.
  ~SqliteSettingsStore() override;

  const std::filesystem::path& FilePath() const { return path_; }
  // False when the store fell back to memory only (nothing will reach the disk).
  bool IsPersistent() const { return db_ != nullptr; }
  // Where an unreadable database was moved on opening; empty when none was.
  const std::filesystem::path& MovedAsidePath() const { return movedAside_; }

 protected:
  Status Persist(const ChangeSet& changes, CommitKind kind) override;

 private:
  enum class OpenOutcome { Ok, Unreadable, Unavailable };
  OpenOutcome TryOpen(std::string& reason);
  void Close();
  void MoveAside(const std::string& reason);
  Status Exec(const char* sql);

  std::filesystem::path path_;
  std::filesystem::path movedAside_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
};

}  // namespace platform
