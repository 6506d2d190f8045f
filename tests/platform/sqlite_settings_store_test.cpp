// What only the SQLite store does: survive a killed process, set unreadable databases aside,
// and keep going in memory when there is no disk to write to.

#include "platform/sqlite_settings_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scoped_data_folder.h"

namespace platform {
namespace {

// Exercises the SQLite-backed settings store against real files in a scoped folder: killed
// processes, write-ahead logging, unreadable databases, a full disk and blocked paths. The kill
// tests fork a child that applies numbered frames and reports each through a pipe; the parent then
// reopens the database and works out the expected content from the last frame number alone. The
// full-disk tests install a default VFS whose failures are switched by a static flag, so it has to
// be in place before the store under test opens. What reached the disk is checked by opening
// another store on the same path once the first is gone.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Lists the databases that were set aside in the folder. The -wal and -shm side files are skipped,
// so one moved database counts once even if its side files moved with it.
std::vector<std::filesystem::path> MovedAsideFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("settings.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
      found.push_back(entry.path());
    }
  }
  return found;
}

// Frame f of the child: what the store must hold after frames 1..f have ended. Each frame
// sets, overwrites and deletes, so a frame applied in part shows up as a mismatch.
void ApplyFrame(SettingsStore& store, int f) {
  store.SetInt("frame", f);
  store.SetInt("k" + std::to_string(f), f);
  // Sixteen slots are reused in turn: frames 3 and 19 both write slot3, so a stale value names the
  // older frame.
  store.SetString("slot" + std::to_string(f % 16), "written in frame " + std::to_string(f));
  store.SetFloat("progress", static_cast<float>(f) * 0.5f);
  // Keeps a sliding window of eight keys: frame 9 deletes k1, which leaves k2 to k9.
  if (f > 8) store.DeleteKey("k" + std::to_string(f - 8));
}

// Works out from the frame number alone what ApplyFrame must have left behind. Any change to
// ApplyFrame's keys, window or slot count has to be repeated here.
void ExpectStateAfterFrame(const SettingsStore& store, int last) {
  // Halves of whole numbers this small are exact in a float, so exact equality holds.
  EXPECT_EQ(store.GetFloat("progress", -1), static_cast<float>(last) * 0.5f);
  for (int f = 1; f <= last; ++f) {
    const std::string key = "k" + std::to_string(f);
    // With last = 400 the keys k393 to k400 must exist and k1 to k392 must be gone.
    if (f > last - 8) {
      ASSERT_EQ(store.GetInt(key, -1), f) << key << " after frame " << last;
    } else {
      ASSERT_FALSE(store.HasKey(key)) << key << " after frame " << last;
    }
  }
  for (int slot = 0; slot < 16; ++slot) {
    // Finds the newest frame up to last that wrote this slot. For last 400 and slot 3, 397 % 16 is
    // 13, so the frame is 387, and 387 % 16 is 3. Adding 16 keeps the remainder from going
    // negative when slot is larger than last.
    int newest = last - ((last - slot) % 16 + 16) % 16;
    const std::string key = "slot" + std::to_string(slot);
    // A result below 1 means that no frame has written the slot yet: last 2 and slot 5 give -11.
    if (newest >= 1) {
      ASSERT_EQ(store.GetString(key, ""), "written in frame " + std::to_string(newest)) << key;
    }
  }
}

// Forks a child that runs `playFrames(report)`, where `report(f)` tells the parent that frame f
// has ended; once 400 frames have ended the parent kills the child with SIGKILL wherever it is.
// Returns the last frame the child reported.
int RunChildAndKillIt(const std::function<void(const std::function<bool(int)>& report)>& playFrames) {
  int fds[2];
  // A failed pipe or fork returns -1, which the caller's check for at least 400 frames turns into
  // a test failure.
  if (::pipe(fds) != 0) return -1;
  const pid_t child = ::fork();
  if (child < 0) return -1;
  // The child must not return into the test runner, or the remaining tests would run twice. It
  // leaves through _exit, which also skips the exit handlers inherited from the parent.
  if (child == 0) {
    ::close(fds[0]);
    // A pipe write as small as an int is atomic, so the parent reads whole frame numbers. When the
    // pipe is full the write blocks, and the child waits until the parent has read some.
    playFrames([&](int f) { return ::write(fds[1], &f, sizeof f) == static_cast<ssize_t>(sizeof f); });
    ::_exit(0);
  }
  ::close(fds[1]);
  // The parent has closed its own write end, so a child that ends early makes read return 0 and
  // the loop below stops instead of hanging.
  int reported = 0;
  int f = 0;
  while (reported < 400 && ::read(fds[0], &f, sizeof f) == static_cast<ssize_t>(sizeof f)) reported = f;
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child that ended by itself would have run the store's destructor, and the result would say
  // nothing about a kill.
  EXPECT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";
  // Frames reported after our last read had ended too.
  while (::read(fds[0], &f, sizeof f) == static_cast<ssize_t>(sizeof f)) reported = f;
  ::close(fds[0]);
  return reported;
}

// Reopens the database in the parent and compares it with the last reported frame. The log sink is
// created before the store, so an error logged while opening is caught too.
void ExpectNothingLostUpTo(const std::filesystem::path& path, int reported) {
  ASSERT_GE(reported, 400);
  CapturingLogSink log;
  SqliteSettingsStore store(path);
  EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
  const int last = store.GetInt("frame", 0);
  // The kill may land after a frame's commit and before its report: at most one frame more.
  ASSERT_GE(last, reported);
  ASSERT_LE(last, reported + 1);
  // Checks against the frame number found in the store, not the reported one, because one more
  // frame may have been committed.
  ExpectStateAfterFrame(store, last);
}

TEST(SqliteSettingsStoreTest, KilledProcessLosesNothingFromFramesThatEnded) {
  ScopedDataFolder folder;
  const std::filesystem::path path = folder.Path() / SqliteSettingsStore::kFileName;
  const int reported = RunChildAndKillIt([&](const std::function<bool(int)>& report) {
    // The store is built inside the child. An SQLite connection must not be carried across a fork,
    // so the parent has none open at this point.
    SqliteSettingsStore store(path);
    // The bound is a backstop; the parent normally kills the child soon after frame 400.
    for (int f = 1; f < 1'000'000; ++f) {
      ApplyFrame(store, f);
      store.CommitPending();  // what the engine does at the end of the frame
      if (!report(f)) break;
    }
  });
  ExpectNothingLostUpTo(path, reported);
}

// The same through the real frame loop: a component writes in its per-frame step, and only the
// engine's own end-of-frame commit stands between the write and the kill.
struct FrameWriter : Component {
  int frame = 0;
  // Increments before writing, so the first update writes frame 1, the number from which
  // ExpectStateAfterFrame starts counting.
  void Update() override { ApplyFrame(Engine::Current().Settings(), ++frame); }
};

TEST(SqliteSettingsStoreTest, EngineFramesKilledMidRunLoseNothingFromFramesThatEnded) {
  ScopedDataFolder folder;
  const std::filesystem::path path = folder.Path() / SqliteSettingsStore::kFileName;
  const int reported = RunChildAndKillIt([&](const std::function<bool(int)>& report) {
    Engine::Options options;
    options.settings = std::make_unique<SqliteSettingsStore>(path);
    Engine engine(std::move(options));
    FrameWriter* writer = GameObject::Create("writer")->AddComponent<FrameWriter>();
    for (int f = 1; f < 1'000'000; ++f) {
      engine.Step(1.0 / 60.0);
      // Reports the component's own counter and not f, so a step that skipped Update could not
      // pass for a written frame.
      if (!report(writer->frame)) break;
    }
  });
  ExpectNothingLostUpTo(path, reported);
}

TEST(SqliteSettingsStoreTest, UsesWriteAheadLogging) {
  ScopedDataFolder folder;
  const std::filesystem::path path = folder.Path() / SqliteSettingsStore::kFileName;
  {
    SqliteSettingsStore store(path);
    store.SetInt("Gold", 1);
    store.Save();
  }
  sqlite3* db = nullptr;
  // Looks at the file through a plain SQLite connection after the store has closed. WAL mode is
  // recorded in the database file, so a new connection sees it without setting it.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  // The text belongs to the statement, so it has to be compared before sqlite3_finalize.
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
  sqlite3_finalize(statement);
  sqlite3_close(db);
}

// Each fixture writes a bad database file at the path.
struct BadDatabase {
  const char* label;
  // A plain function pointer is enough because the fixtures below are lambdas that capture
  // nothing.
  void (*make)(const std::filesystem::path& path);
};

const BadDatabase kBadDatabases[] = {
    {"garbage bytes",
     [](const std::filesystem::path& path) {
       std::string bytes;
       // The fixed seed gives the same bytes on each run. The top byte is taken because the low
       // bits of such a generator repeat after short periods.
       unsigned state = 12345;
       for (int i = 0; i < 8192; ++i) {
         state = state * 1103515245u + 12345u;
         bytes.push_back(static_cast<char>(state >> 24));
       }
       WriteFile(path, bytes);
     }},
    {"database header then garbage",
     [](const std::filesystem::path& path) {
       // The explicit length of 16 keeps the zero byte that ends the header text; building the
       // string from the literal alone would stop before it.
       WriteFile(path, std::string("SQLite format 3\0", 16) + std::string(4096, '\x7f'));
     }},
    {"a damaged page",
     [](const std::filesystem::path& path) {
       {
         SqliteSettingsStore store(path);
         // 400 values of 100 characters come to 40,000 bytes, well over the three 4096-byte blocks
         // needed below.
         for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
         store.Save();
       }
       std::string bytes = ReadFile(path);
       ASSERT_GT(bytes.size(), 3 * 4096u);
       // Overwrites bytes 4096 to 12287, the second and third blocks. The first block stays whole,
       // so the file still begins with a valid header.
       for (std::size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = '\xab';
       WriteFile(path, bytes);
     }},
    {"a settings table of another layout",
     [](const std::filesystem::path& path) {
       sqlite3* db = nullptr;
       sqlite3_open(path.c_str(), &db);
       // This is a sound SQLite file whose settings table has other columns, so the layout has to
       // be noticed rather than damaged bytes.
       sqlite3_exec(db, "CREATE TABLE settings(name TEXT, data BLOB); INSERT INTO settings VALUES('a', x'00');",
                    nullptr, nullptr, nullptr);
       sqlite3_close(db);
     }},
};

TEST(SqliteSettingsStoreTest, UnreadableDatabaseIsMovedAsideAndTheStoreStartsClean) {
  for (const BadDatabase& bad : kBadDatabases) {
    SCOPED_TRACE(bad.label);
    ScopedDataFolder folder;
    const std::filesystem::path path = folder.Path() / SqliteSettingsStore::kFileName;
    bad.make(path);
    // Taken before the store opens the file, as the reference for the copy found later.
    const std::string badBytes = ReadFile(path);

    // Created after the fixture has run, so messages from a store used to build the bad file are
    // not counted.
    CapturingLogSink log;
    {
      SqliteSettingsStore store(path);
      EXPECT_TRUE(store.IsPersistent());
      EXPECT_TRUE(store.Keys().empty());
      ASSERT_FALSE(store.MovedAsidePath().empty());
      store.SetInt("Gold", 9);
      store.Save();
    }
    std::vector<std::string> errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("moved aside to"), std::string::npos) << errors[0];

    // The bad file is kept byte for byte; the fresh store persists normally.
    std::vector<std::filesystem::path> moved = MovedAsideFiles(folder.Path());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_TRUE(ReadFile(moved[0]) == badBytes) << "the moved file differs from the bad one";
    SqliteSettingsStore reopened(path);
    EXPECT_EQ(reopened.GetInt("Gold", 0), 9);
    // The path describes what this opening did, so a later opening of the fresh database reports
    // none.
    EXPECT_TRUE(reopened.MovedAsidePath().empty());
  }
}

TEST(SqliteSettingsStoreTest, ASecondBadDatabaseDoesNotReplaceTheFirstMovedAside) {
  ScopedDataFolder folder;
  const std::filesystem::path path = folder.Path() / SqliteSettingsStore::kFileName;
  CapturingLogSink log;
  // Different fill bytes tell the two files apart; neither begins with the SQLite header.
  WriteFile(path, std::string(2048, 'a'));
  { SqliteSettingsStore store(path); }
  WriteFile(path, std::string(2048, 'b'));
  { SqliteSettingsStore store(path); }
  std::vector<std::filesystem::path> moved = MovedAsideFiles(folder.Path());
  ASSERT_EQ(moved.size(), 2u);
  // Directory order is unspecified, so the test asks only that the contents differ, not which file
  // comes first.
  EXPECT_TRUE(ReadFile(moved[0]) != ReadFile(moved[1]));
}

// The default VFS with a disk that can be made full: writes fail with SQLITE_FULL and the
// shared-memory index cannot grow (what a full disk does to opening a WAL database). Installed
// as the default VFS while it lives.
class FullDiskVfs {
 public:
  // Copies the default VFS and replaces its name and xOpen, so the other operations go straight to
  // the real functions. The final 1 registers it as the default, which affects databases opened
  // from then on.
  FullDiskVfs() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "full-disk-test";
    vfs_.pNext = nullptr;
    vfs_.xOpen = &Open;
    sqlite3_vfs_register(&vfs_, 1);
  }
  // Databases opened through this VFS must be closed first, since SQLite keeps using it for them.
  // Tests get that order by declaring the stores after this object.
  ~FullDiskVfs() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
    // The flag is static, so it would otherwise leave the disk full for the next test that
    // installs this VFS.
    full_ = false;
  }
  static void SetFull(bool full) { full_ = full; }
  static int FailedWrites() { return failedWrites_; }

 private:
  // The real VFS gives different method tables to different files (the database, its
  // journals); each gets a copy with the writes wrapped.
  struct Wrapped {
    const sqlite3_io_methods* real;
    sqlite3_io_methods copy;
  };
  static inline Wrapped wrapped_[8] = {};

  // Finds the original table by the address of its copy. A file that Open did not wrap has no
  // entry here and aborts the test.
  static const sqlite3_io_methods& RealOf(sqlite3_file* file) {
    for (const Wrapped& w : wrapped_)
      if (&w.copy == file->pMethods) return *w.real;
    std::abort();
  }
  // Opens through the real VFS, then swaps in the wrapped copy of the file's method table (the
  // file's memory stays the real VFS's own).
  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    // Passes the real VFS and not the registered copy. The copy has the same file size field, so
    // SQLite has reserved enough memory for the real file object.
    const int rc = real_->xOpen(real_, name, file, flags, outFlags);
    if (rc != SQLITE_OK || file->pMethods == nullptr) return rc;
    for (Wrapped& w : wrapped_) {
      // A free entry is reached only after the used ones before it failed to match, so each method
      // table is wrapped once.
      if (w.real == nullptr) {
        w.real = file->pMethods;
        w.copy = *file->pMethods;
        w.copy.xWrite = &Write;
        w.copy.xShmMap = &ShmMap;
      }
      if (w.real == file->pMethods) {
        file->pMethods = &w.copy;
        return rc;
      }
    }
    std::abort();  // more method tables than expected
  }
  static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    if (full_) {
      ++failedWrites_;
      return SQLITE_FULL;
    }
    return RealOf(file).xWrite(file, data, amount, offset);
  }
  static int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    // Only growing the index fails; mapping a region that already exists still goes through.
    if (full_ && extend) return SQLITE_IOERR_SHMSIZE;
    return RealOf(file).xShmMap(file, region, size, extend, out);
  }

  sqlite3_vfs vfs_{};
  static inline sqlite3_vfs* real_ = nullptr;
  static inline bool full_ = false;
  // Not reset between tests, so a test has to compare it with an earlier reading.
  static inline int failedWrites_ = 0;
};

// The store is destroyed on return, so callers begin with a finished file and no store open on it.
std::filesystem::path WriteGoodDatabase(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / SqliteSettingsStore::kFileName;
  SqliteSettingsStore store(path);
  store.SetInt("Gold", 5);
  store.SetString("Name", "Ann");
  store.Save();
  return path;
}

// Returns bare names in sorted order, because directory iteration has no fixed order and the
// callers compare with a literal list.
std::vector<std::filesystem::path> AllFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path().filename());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(SqliteSettingsStoreTest, AFullDiskAtOpenLeavesAGoodDatabaseUntouchedAndWritesOnceSpaceReturns) {
  ScopedDataFolder folder;
  const std::filesystem::path path = WriteGoodDatabase(folder.Path());
  const std::string goodBytes = ReadFile(path);
  // Installed after the good database was written, so that file was made through the ordinary VFS.
  FullDiskVfs vfs;
  FullDiskVfs::SetFull(true);
  CapturingLogSink log;
  {
    SqliteSettingsStore store(path);
    EXPECT_TRUE(store.MovedAsidePath().empty());
    // Not persistent but still retrying: unlike the plain memory fallback, changes made now wait
    // for the disk.
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(store.IsRetryingOpen());
    EXPECT_EQ(store.GetInt("Gold", 0), 5);  // the player's values, read without writing
    EXPECT_EQ(store.GetString("Name"), "Ann");
    EXPECT_TRUE(ReadFile(path) == goodBytes);
    EXPECT_TRUE(MovedAsideFiles(folder.Path()).empty());

    store.SetInt("Gems", 2);
    store.CommitPending();
    store.SetInt("Gold", 6);
    store.Save();
    EXPECT_TRUE(store.HasPendingChanges());
    EXPECT_TRUE(ReadFile(path) == goodBytes);

    FullDiskVfs::SetFull(false);
    // A single commit with space available has to reopen the database and write the changes from
    // both earlier attempts.
    store.CommitPending();
    EXPECT_FALSE(store.HasPendingChanges());
    EXPECT_TRUE(store.IsPersistent());
  }
  const std::vector<std::string> errors = log.Messages(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u) << errors.back();
  EXPECT_NE(errors[0].find("cannot be opened for writing"), std::string::npos) << errors[0];
  SqliteSettingsStore reopened(path);
  EXPECT_EQ(reopened.GetInt("Gold", 0), 6);
  EXPECT_EQ(reopened.GetInt("Gems", 0), 2);
  EXPECT_EQ(reopened.GetString("Name"), "Ann");
}

TEST(SqliteSettingsStoreTest, ASideFileThatCannotBeOpenedLeavesTheDatabaseUntouched) {
  ScopedDataFolder folder;
  const std::filesystem::path path = WriteGoodDatabase(folder.Path());
  const std::string goodBytes = ReadFile(path);
  const std::filesystem::path wal = path.string() + "-wal";
  // A directory where the write-ahead log belongs cannot be opened as a file, which blocks writing
  // while the database itself stays untouched.
  std::filesystem::create_directory(wal);
  CapturingLogSink log;
  {
    SqliteSettingsStore store(path);
    EXPECT_TRUE(store.MovedAsidePath().empty());
    EXPECT_TRUE(store.IsRetryingOpen());
    EXPECT_EQ(store.GetInt("Gold", 0), 5);
    store.SetInt("Gems", 3);
    store.CommitPending();
    // The second failed attempt shows that retrying neither drops the change nor adds another
    // error line.
    store.CommitPending();
    EXPECT_TRUE(store.HasPendingChanges());
    // The directory made above is the only other entry, so the retries left no extra files behind.
    EXPECT_EQ(AllFiles(folder.Path()), (std::vector<std::filesystem::path>{"settings.db", "settings.db-wal"}));
    EXPECT_TRUE(ReadFile(path) == goodBytes);

    std::filesystem::remove(wal);  // someone clears the way
    store.CommitPending();
    EXPECT_FALSE(store.HasPendingChanges());
  }
  EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
  SqliteSettingsStore reopened(path);
  EXPECT_EQ(reopened.GetInt("Gold", 0), 5);
  EXPECT_EQ(reopened.GetInt("Gems", 0), 3);
}

TEST(SqliteSettingsStoreTest, AFullDiskDuringPlayKeepsEveryChangePendingAndCommitsItOnceSpaceReturns) {
  ScopedDataFolder folder;
  const std::filesystem::path path = folder.Path() / SqliteSettingsStore::kFileName;
  FullDiskVfs vfs;
  CapturingLogSink log;
  {
    SqliteSettingsStore store(path);
    store.SetInt("Gold", 1);
    store.SetInt("Old", 1);
    // Puts both keys on disk first, so the later deletion of Old has to remove a stored row and
    // not just a pending value.
    store.CommitPending();
    ASSERT_FALSE(store.HasPendingChanges());

    FullDiskVfs::SetFull(true);
    // The counter carries over from earlier tests, hence the comparison with its value here.
    const int failedBefore = FullDiskVfs::FailedWrites();
    for (int frame = 2; frame <= 30; ++frame) {
      store.SetInt("Gold", frame);
      store.SetString("slot" + std::to_string(frame % 4), "frame " + std::to_string(frame));
      if (frame == 10) store.DeleteKey("Old");
      store.CommitPending();  // the engine's end-of-frame commit
      ASSERT_TRUE(store.HasPendingChanges()) << frame;
    }
    store.Save();
    EXPECT_TRUE(store.HasPendingChanges());
    EXPECT_GT(FullDiskVfs::FailedWrites(), failedBefore);  // the writes did reach the full disk
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);  // logged once, not every frame

    FullDiskVfs::SetFull(false);
    store.CommitPending();
    EXPECT_FALSE(store.HasPendingChanges());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "written again"));
  }
  SqliteSettingsStore reopened(path);
  EXPECT_EQ(reopened.GetInt("Gold", 0), 30);
  EXPECT_FALSE(reopened.HasKey("Old"));
  for (int slot = 0; slot < 4; ++slot) {
    // Finds the last frame that wrote the slot: for slot 3, 27 % 4 is 3, which gives frame 27;
    // slot 0 gives 28.
    const int newest = 30 - ((30 - slot) % 4);
    EXPECT_EQ(reopened.GetString("slot" + std::to_string(slot)), "frame " + std::to_string(newest));
  }
  // A full disk must not be mistaken for a damaged database.
  EXPECT_TRUE(MovedAsideFiles(folder.Path()).empty());
}

TEST(SqliteSettingsStoreTest, ACutShortDatabaseIsReportedCopiedAsideAndStillRead) {
  ScopedDataFolder folder;
  const std::filesystem::path path = folder.Path() / SqliteSettingsStore::kFileName;
  {
    // Rows deleted again leave free pages at the end of the file, so a cut there loses no row.
    SqliteSettingsStore store(path);
    // Starting at 100 gives all keys three digits, so their text order is their numeric order and
    // the rows deleted below are the last ones.
    for (int i = 100; i < 500; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
    store.Save();
    for (int i = 150; i < 500; ++i) store.DeleteKey("key" + std::to_string(i));
    store.Save();
  }
  std::string bytes = ReadFile(path);
  // The file must consist of whole pages, or the cut below would not be what makes its length
  // uneven.
  ASSERT_EQ(bytes.size() % 4096, 0u);
  bytes.resize(bytes.size() - 100);  // the end of the last page lost
  WriteFile(path, bytes);

  CapturingLogSink log;
  SqliteSettingsStore store(path);
  EXPECT_TRUE(store.IsPersistent());
  EXPECT_TRUE(store.MovedAsidePath().empty());
  // Keys 100 to 149 were kept, which makes 50.
  EXPECT_EQ(store.Keys().size(), 50u);  // what SQLite reads
  EXPECT_EQ(store.GetString("key149"), std::string(100, 'v'));
  ASSERT_FALSE(store.CopiedAsidePath().empty());
  // The copy holds the file as it was found, already cut. The original stays in use, unlike a
  // database that is moved aside.
  EXPECT_TRUE(ReadFile(store.CopiedAsidePath()) == bytes);
  const std::vector<std::string> errors = log.Messages(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("cut short"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(store.CopiedAsidePath().string()), std::string::npos) << errors[0];
}

TEST(SqliteSettingsStoreTest, NoWritableFolderFallsBackToMemoryWithOneErrorLine) {
  ScopedDataFolder folder;
  // A regular file stands where the folder should be, so creating the database fails whatever
  // rights the test runs with.
  WriteFile(folder.Path() / "not-a-folder", "x");
  CapturingLogSink log;
  SqliteSettingsStore store(folder.Path() / "not-a-folder" / SqliteSettingsStore::kFileName);
  EXPECT_FALSE(store.IsPersistent());
  store.SetInt("Gold", 3);
  store.Save();
  store.CommitPending();
  EXPECT_EQ(store.GetInt("Gold", 0), 3);
  // In the memory fallback nothing waits for a disk, so nothing counts as pending, in contrast to
  // the retrying state.
  EXPECT_FALSE(store.HasPendingChanges());
  EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
  EXPECT_TRUE(MovedAsideFiles(folder.Path()).empty());
}

}  // namespace
}  // namespace platform
