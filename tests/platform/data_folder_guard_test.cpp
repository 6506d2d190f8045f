// The data folder's guards: a settings path that is not a regular file is never opened, a store
// locked by another process never makes a commit wait, and a second copy of the game cannot take
// a folder that one already uses.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>

#include <functional>

#include "platform/capturing_log_sink.h"
#include "platform/data_folder_lock.h"
#include "platform/scoped_data_folder.h"
#include "platform/sqlite_settings_store.h"

namespace platform {
namespace {

TEST(DataFolderGuardTest, ASettingsPathThatIsNotARegularFileIsNeverOpened) {
  ScopedDataFolder folder;
  struct Case {
    const char* label;
    std::function<void(const std::filesystem::path&)> make;
    const char* said;
  };
  const Case cases[] = {
      {"a FIFO (opening it would block for ever)", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       "a FIFO"},
      {"a folder", [](const auto& p) { std::filesystem::create_directory(p); }, "a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::filesystem::path path = folder.Path() / SqliteSettingsStore::kFileName;
    std::filesystem::remove_all(path);
    c.make(path);
    EXPECT_FALSE(SqliteSettingsStore::CheckFile(path));
    CapturingLogSink log;
    SqliteSettingsStore store(path);
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("Gold", 3);
    store.Save();
    EXPECT_EQ(store.GetInt("Gold", 0), 3);
    const auto errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.said), std::string::npos) << errors[0];
  }
  EXPECT_TRUE(SqliteSettingsStore::CheckFile(folder.Path() / "missing.db"));
}

TEST(DataFolderGuardTest, AStoreLockedByAnotherProcessKeepsItsChangesWithoutWaitingAndWritesThemAfter) {
  ScopedDataFolder folder;
  const std::filesystem::path path = folder.Path() / SqliteSettingsStore::kFileName;
  CapturingLogSink log;
  SqliteSettingsStore store(path);
  ASSERT_TRUE(store.IsPersistent());
  store.SetInt("Gold", 1);
  store.CommitPending();

  // Another connection (a tool, a second copy) holds the write lock. Were a commit to wait for
  // it, these 300 frames would take minutes instead of milliseconds.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  for (int frame = 2; frame <= 300; ++frame) {
    store.SetInt("Gold", frame);
    store.CommitPending();
    ASSERT_TRUE(store.HasPendingChanges()) << frame;
  }
  EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);  // found once, said once
  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);

  store.CommitPending();
  EXPECT_FALSE(store.HasPendingChanges());
  SqliteSettingsStore again(path);
  EXPECT_EQ(again.GetInt("Gold", 0), 300);
}

TEST(DataFolderGuardTest, ASecondCopyCannotTakeAFolderInUseAndTheFolderIsFreeOnceTheFirstEnds) {
  ScopedDataFolder folder;
  auto first = DataFolderLock::Acquire(folder.Path());
  ASSERT_TRUE(first) << first.error().message;
  auto second = DataFolderLock::Acquire(folder.Path());
  ASSERT_FALSE(second);
  EXPECT_NE(second.error().message.find("another copy of the game"), std::string::npos) << second.error().message;
  EXPECT_NE(second.error().message.find(folder.Path().string()), std::string::npos);
  first.value().reset();
  EXPECT_TRUE(DataFolderLock::Acquire(folder.Path()));

  ScopedDataFolder other;
  ASSERT_EQ(::mkfifo((other.Path() / DataFolderLock::kFileName).c_str(), 0600), 0);
  EXPECT_FALSE(DataFolderLock::Acquire(other.Path()));  // refused at once, not blocked on the FIFO
}

}  // namespace
}  // namespace platform
