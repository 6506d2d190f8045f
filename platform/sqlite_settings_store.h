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
//
// What happens to a file that does not open cleanly depends on what SQLite says of it:
//   - Corrupt or not a database (also a settings table of another layout): the file is moved
//     aside as "<name>.corrupt-<UTC yyyyMMddTHHmmss>" (then "-2", "-3"... so no earlier moved
//     file is ever replaced; its -wal/-shm files go along), one error line says so, and the
//     store starts empty.
//   - Cut short (its size is not a whole number of pages) but otherwise readable: one error line
//     says so, a copy is kept aside under the same naming, and the store goes on with what
//     SQLite reads.
//   - Anything else (an I/O error, a full disk, a lock held elsewhere, a side file that cannot
//     be opened such as a folder named "<name>-wal"): the file is left exactly as it is. The
//     values are read without writing (SQLite's immutable mode) when that works, the store runs
//     in memory, and every commit keeps its changes pending and tries to open the database
//     again, writing them once it opens. One error line says so. When the values cannot be read
//     at all, the store runs on empty settings in memory only and never writes to that file
//     this run (writing a fresh start over the player's settings would lose them).
// A path that is there but not a regular file (CheckFile) is never opened: memory only, one line.
// When there is no file and none can be created (no writable folder) the store keeps working
// in memory only, logged once. A write that fails during play (a full disk) keeps every change
// pending and retries at every commit (SettingsStore). Only opening waits (up to a second) for a
// lock held by another process; a commit, or a retry of the open, never waits: it fails at once,
// keeps its changes pending for the next frame's commit, and only the first failure is logged, so
// a lock held elsewhere never slows the frames. The game never crashes on its settings.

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
  // Whether `path` can hold the database: missing (it is created) or a regular file. Anything
  // else (a FIFO, a folder, a device) is refused without being opened, since opening a FIFO
  // blocks for ever; the store then runs in memory only and the app refuses to start on it.
  static Status CheckFile(const std::filesystem::path& path);
  // Opens DataFolder::Path() / kFileName.
  static std::unique_ptr<SqliteSettingsStore> OpenInDataFolder();
  // Commits what is pending, then closes the database.
  ~SqliteSettingsStore() override;

  const std::filesystem::path& FilePath() const { return path_; }
  // False while the store works in memory (nothing reaches the disk until a retry opens it).
  bool IsPersistent() const { return db_ != nullptr; }
  // True while the database is not open but commits keep trying to open it (see above).
  bool IsRetryingOpen() const { return retryOpen_; }
  // Where an unreadable database was moved on opening; empty when none was.
  const std::filesystem::path& MovedAsidePath() const { return movedAside_; }
  // Where a copy of a cut-short database was kept on opening; empty when none was.
  const std::filesystem::path& CopiedAsidePath() const { return copiedAside_; }

 protected:
  Status Persist(const ChangeSet& changes, CommitKind kind) override;

 private:
  enum class OpenOutcome { Ok, Unreadable, Unavailable };
  // Opens the database read-write in WAL mode with its statements prepared; with `load` also
  // reads every value into the store (and checks a cut-short file on the first open).
  OpenOutcome TryOpen(std::string& reason, bool load);
  // Reads the values without writing anything (immutable mode); false when that fails too.
  bool LoadWithoutWriting(std::string& reason);
  void Close();
  void MoveAside(const std::string& reason);
  // A free "<name>.corrupt-<stamp>[-n]" path beside the database.
  std::filesystem::path AsidePath() const;
  Status Exec(const char* sql);

  std::filesystem::path path_;
  std::filesystem::path movedAside_;
  std::filesystem::path copiedAside_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
  bool retryOpen_ = false;
};

}  // namespace platform
