// What only the SQLite store does: survive a killed process, set unreadable databases aside,
// and keep going in memory when there is no disk to write to.

#include "platform/sqlite_settings_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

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

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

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
  store.SetString("slot" + std::to_string(f % 16), "written in frame " + std::to_string(f));
  store.SetFloat("progress", static_cast<float>(f) * 0.5f);
  if (f > 8) store.DeleteKey("k" + std::to_string(f - 8));
}

void ExpectStateAfterFrame(const SettingsStore& store, int last) {
  EXPECT_EQ(store.GetFloat("progress", -1), static_cast<float>(last) * 0.5f);
  for (int f = 1; f <= last; ++f) {
    const std::string key = "k" + std::to_string(f);
    if (f > last - 8) {
      ASSERT_EQ(store.GetInt(key, -1), f) << key << " after frame " << last;
    } else {
      ASSERT_FALSE(store.HasKey(key)) << key << " after frame " << last;
    }
  }
  for (int slot = 0; slot < 16; ++slot) {
    int newest = last - ((last - slot) % 16 + 16) % 16;
    const std::string key = "slot" + std::to_string(slot);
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
  if (::pipe(fds) != 0) return -1;
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    ::close(fds[0]);
    playFrames([&](int f) { return ::write(fds[1], &f, sizeof f) == static_cast<ssize_t>(sizeof f); });
    ::_exit(0);
  }
  ::close(fds[1]);
  int reported = 0;
  int f = 0;
  while (reported < 400 && ::read(fds[0], &f, sizeof f) == static_cast<ssize_t>(sizeof f)) reported = f;
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";
  // Frames reported after our last read had ended too.
  while (::read(fds[0], &f, sizeof f) == static_cast<ssize_t>(sizeof f)) reported = f;
  ::close(fds[0]);
  return reported;
}

void ExpectNothingLostUpTo(const std::filesystem::path& path, int reported) {
  ASSERT_GE(reported, 400);
  CapturingLogSink log;
  SqliteSettingsStore store(path);
  EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
  const int last = store.GetInt("frame", 0);
  // The kill may land after a frame's commit and before its report: at most one frame more.
  ASSERT_GE(last, reported);
  ASSERT_LE(last, reported + 1);
  ExpectStateAfterFrame(store, last);
}

TEST(SqliteSettingsStoreTest, KilledProcessLosesNothingFromFramesThatEnded) {
  ScopedDataFolder folder;
  const std::filesystem::path path = folder.Path() / SqliteSettingsStore::kFileName;
  const int reported = RunChildAndKillIt([&](const std::function<bool(int)>& report) {
    SqliteSettingsStore store(path);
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
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
  sqlite3_finalize(statement);
  sqlite3_close(db);
}

// Each fixture writes a bad database file at the path.
struct BadDatabase {
  const char* label;
  void (*make)(const std::filesystem::path& path);
};

const BadDatabase kBadDatabases[] = {
    {"garbage bytes",
     [](const std::filesystem::path& path) {
       std::string bytes;
       unsigned state = 12345;
       for (int i = 0; i < 8192; ++i) {
         state = state * 1103515245u + 12345u;
         bytes.push_back(static_cast<char>(state >> 24));
       }
       WriteFile(path, bytes);
     }},
    {"database header then garbage",
     [](const std::filesystem::path& path) {
       WriteFile(path, std::string("SQLite format 3\0", 16) + std::string(4096, '\x7f'));
     }},
    {"a damaged page",
     [](const std::filesystem::path& path) {
       {
         SqliteSettingsStore store(path);
         for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
         store.Save();
       }
       std::string bytes = ReadFile(path);
       ASSERT_GT(bytes.size(), 3 * 4096u);
       for (std::size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = '\xab';
       WriteFile(path, bytes);
     }},
    {"a settings table of another layout",
     [](const std::filesystem::path& path) {
       sqlite3* db = nullptr;
       sqlite3_open(path.c_str(), &db);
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
    const std::string badBytes = ReadFile(path);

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
    EXPECT_TRUE(reopened.MovedAsidePath().empty());
  }
}

TEST(SqliteSettingsStoreTest, ASecondBadDatabaseDoesNotReplaceTheFirstMovedAside) {
  ScopedDataFolder folder;
  const std::filesystem::path path = folder.Path() / SqliteSettingsStore::kFileName;
  CapturingLogSink log;
  WriteFile(path, std::string(2048, 'a'));
  { SqliteSettingsStore store(path); }
  WriteFile(path, std::string(2048, 'b'));
  { SqliteSettingsStore store(path); }
  std::vector<std::filesystem::path> moved = MovedAsideFiles(folder.Path());
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_TRUE(ReadFile(moved[0]) != ReadFile(moved[1]));
}

TEST(SqliteSettingsStoreTest, NoWritableFolderFallsBackToMemoryWithOneErrorLine) {
  ScopedDataFolder folder;
  WriteFile(folder.Path() / "not-a-folder", "x");
  CapturingLogSink log;
  SqliteSettingsStore store(folder.Path() / "not-a-folder" / SqliteSettingsStore::kFileName);
  EXPECT_FALSE(store.IsPersistent());
  store.SetInt("Gold", 3);
  store.Save();
  store.CommitPending();
  EXPECT_EQ(store.GetInt("Gold", 0), 3);
  EXPECT_FALSE(store.HasPendingChanges());
  EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
  EXPECT_TRUE(MovedAsideFiles(folder.Path()).empty());
}

}  // namespace
}  // namespace platform
