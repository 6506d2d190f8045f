// Semantics shared by every stored-settings store, run against the in-memory and the SQLite
// store alike; the SQLite store is also reopened to check that what it reports survives.

#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/capturing_log_sink.h"
#include "platform/memory_settings_store.h"
#include "platform/prefs.h"
#include "platform/scoped_data_folder.h"
#include "platform/sqlite_settings_store.h"

namespace platform {
namespace {

// Makes a store and can reopen it (for SQLite: a new connection to the same file).
struct MemoryFactory {
  std::unique_ptr<MemorySettingsStore> store = std::make_unique<MemorySettingsStore>();
  SettingsStore& Current() { return *store; }
  SettingsStore& Reopen() { return *store; }  // memory keeps its values in the same object
};

struct SqliteFactory {
  ScopedDataFolder folder;
  std::unique_ptr<SqliteSettingsStore> store = SqliteSettingsStore::OpenInDataFolder();
  SettingsStore& Current() { return *store; }
  SettingsStore& Reopen() {
    store->CommitPending();
    store.reset();
    store = SqliteSettingsStore::OpenInDataFolder();
    return *store;
  }
};

template <class Factory>
class SettingsStoreTest : public ::testing::Test {
 protected:
  Factory factory;
};

using Stores = ::testing::Types<MemoryFactory, SqliteFactory>;
TYPED_TEST_SUITE(SettingsStoreTest, Stores);

TYPED_TEST(SettingsStoreTest, ValuesRoundTripAfterSave) {
  SettingsStore& store = this->factory.Current();
  const std::string withNul("a\0b", 3);
  store.SetInt("Gold", -2);
  store.SetInt("Max", std::numeric_limits<int>::max());
  store.SetFloat("Volume", 0.1f);
  store.SetFloat("Negative", -1234.5678f);
  store.SetString("C_ListCardsUnlock", R"({"items":[{"ID":"7"}]})");
  store.SetString("Empty", "");
  store.SetString("Nul", withNul);
  store.SetString("Unicode", "D\xC3\xA9j\xC3\xA0 vu \xE2\x9C\x93");
  store.Save();

  SettingsStore& back = this->factory.Reopen();
  EXPECT_EQ(back.GetInt("Gold", 0), -2);
  EXPECT_EQ(back.GetInt("Max", 0), std::numeric_limits<int>::max());
  EXPECT_EQ(back.GetFloat("Volume", 0), 0.1f);  // exactly the same float
  EXPECT_EQ(back.GetFloat("Negative", 0), -1234.5678f);
  EXPECT_EQ(back.GetString("C_ListCardsUnlock", ""), R"({"items":[{"ID":"7"}]})");
  EXPECT_TRUE(back.HasKey("Empty"));
  EXPECT_EQ(back.GetString("Empty", "default"), "");
  EXPECT_EQ(back.GetString("Nul", ""), withNul);
  EXPECT_EQ(back.GetString("Unicode", ""), "D\xC3\xA9j\xC3\xA0 vu \xE2\x9C\x93");
}

TYPED_TEST(SettingsStoreTest, MissingKeysGiveTheDefault) {
  SettingsStore& store = this->factory.Current();
  EXPECT_FALSE(store.HasKey("Gold"));
  EXPECT_EQ(store.GetInt("Gold", 7), 7);
  EXPECT_EQ(store.GetFloat("Gold", 1.5f), 1.5f);
  EXPECT_EQ(store.GetString("Gold", "none"), "none");
  EXPECT_EQ(store.GetInt("Gold"), 0);
  EXPECT_EQ(store.GetString("Gold"), "");
}

TYPED_TEST(SettingsStoreTest, EachKeyKeepsOneType) {
  SettingsStore& store = this->factory.Current();
  store.SetString("Gold", "12");
  store.SetInt("Volume", 1);
  store.SetFloat("Name", 2.0f);
  store.Save();
  SettingsStore& back = this->factory.Reopen();
  // A get of another type gives the default, even where the value would convert.
  EXPECT_EQ(back.GetInt("Gold", -1), -1);
  EXPECT_EQ(back.GetFloat("Gold", -1.0f), -1.0f);
  EXPECT_EQ(back.GetFloat("Volume", -1.0f), -1.0f);
  EXPECT_EQ(back.GetString("Volume", "x"), "x");
  EXPECT_EQ(back.GetInt("Name", -1), -1);

  // Setting another type replaces the value and its type.
  back.SetInt("Gold", 12);
  back.Save();
  SettingsStore& again = this->factory.Reopen();
  EXPECT_EQ(again.GetInt("Gold", -1), 12);
  EXPECT_EQ(again.GetString("Gold", "gone"), "gone");
}

TYPED_TEST(SettingsStoreTest, DeleteKeyAndDeleteAllReachTheBackend) {
  SettingsStore& store = this->factory.Current();
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  store.SetInt("c", 3);
  store.Save();

  store.DeleteKey("a");
  store.DeleteKey("never-set");  // harmless
  EXPECT_FALSE(store.HasKey("a"));
  store.Save();
  SettingsStore& back = this->factory.Reopen();
  EXPECT_FALSE(back.HasKey("a"));
  EXPECT_EQ(back.GetInt("a", -1), -1);
  EXPECT_EQ(back.GetInt("b", -1), 2);

  // Delete everything, then set one key again before saving: only that key survives.
  back.DeleteAll();
  back.SetInt("c", 30);
  back.DeleteKey("c");
  back.SetInt("d", 4);
  EXPECT_EQ(back.Keys(), std::vector<std::string>{"d"});
  back.Save();
  SettingsStore& after = this->factory.Reopen();
  EXPECT_EQ(after.Keys(), std::vector<std::string>{"d"});
}

TYPED_TEST(SettingsStoreTest, CommitPendingWritesOnlyWhenSomethingChanged) {
  SettingsStore& store = this->factory.Current();
  EXPECT_FALSE(store.HasPendingChanges());
  store.SetInt("Gold", 5);
  EXPECT_TRUE(store.HasPendingChanges());
  store.CommitPending();
  EXPECT_FALSE(store.HasPendingChanges());
  // Setting the value it already holds is not a change.
  store.SetInt("Gold", 5);
  EXPECT_FALSE(store.HasPendingChanges());
  store.SetFloat("Zero", 0.0f);
  store.CommitPending();
  store.SetFloat("Zero", -0.0f);  // a different float, even though it compares equal
  EXPECT_TRUE(store.HasPendingChanges());
  store.CommitPending();
  SettingsStore& back = this->factory.Reopen();
  EXPECT_EQ(back.GetInt("Gold", 0), 5);
  EXPECT_TRUE(std::signbit(back.GetFloat("Zero", 1.0f)));
}

TEST(MemorySettingsStoreTest, CountsExplicitSavesApartFromFrameCommits) {
  MemorySettingsStore store;
  store.Save();  // an explicit save counts even with nothing to write
  store.SetInt("Gold", 1);
  store.CommitPending();
  store.CommitPending();  // nothing pending: not a commit
  store.SetInt("Gold", 2);
  store.Save();
  EXPECT_EQ(store.SaveCount(), 2);
  EXPECT_EQ(store.CommitCount(), 1);
}

TEST(MemorySettingsStoreTest, AFailedWriteKeepsEveryChangeAndIsLoggedOnce) {
  CapturingLogSink log;
  MemorySettingsStore store;
  store.SetInt("Gold", 1);
  store.DeleteKey("Gold");
  store.SetString("Name", "x");
  for (int frame = 0; frame < 3; ++frame) {
    store.FailNextPersist();
    store.CommitPending();
  }
  EXPECT_TRUE(store.HasPendingChanges());
  EXPECT_EQ(store.GetString("Name", ""), "x");
  EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
  store.CommitPending();
  EXPECT_FALSE(store.HasPendingChanges());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "after 3 failed"));
}

TEST(MemorySettingsStoreTest, ATransactionWritesEverythingInOneCommitAtItsOutermostEnd) {
  MemorySettingsStore store;
  store.SetInt("Before", 1);
  {
    SettingsTransaction outer(store);
    store.SetInt("Gold", 5);
    store.Save();  // a currency setter saves at once: inside a transaction it waits
    {
      SettingsTransaction inner(store);
      store.SetInt("Count", 2);
      store.CommitPending();  // the engine's frame commit waits too
    }
    EXPECT_TRUE(store.HasPendingChanges()) << "the inner end is not the outermost";
    EXPECT_EQ(store.PersistCount(), 0);
  }
  EXPECT_FALSE(store.HasPendingChanges());
  // One commit held what was before, the gold and the count; it was the save that was asked for.
  EXPECT_EQ(store.PersistCount(), 1);
  EXPECT_EQ(store.CommitCount(), 0);
  {
    SettingsTransaction empty(store);
  }
  EXPECT_EQ(store.PersistCount(), 1) << "a transaction that wrote nothing commits nothing";
  {
    SettingsTransaction failing(store);
    store.SetInt("Gold", 6);
    store.FailNextPersist();
  }
  EXPECT_TRUE(store.HasPendingChanges()) << "a failed end keeps its writes for the next commit";
  store.CommitPending();
  EXPECT_FALSE(store.HasPendingChanges());
}

TEST(PrefsTest, ForwardsToTheBoundStoreAndRestoresTheEarlierBinding) {
  MemorySettingsStore outer;
  ScopedPrefsBinding bindOuter(outer);
  {
    MemorySettingsStore inner;
    ScopedPrefsBinding bindInner(inner);
    Prefs::SetInt("Gold", 3);
    Prefs::Save();
    EXPECT_EQ(inner.GetInt("Gold", 0), 3);
    EXPECT_EQ(inner.SaveCount(), 1);
  }
  EXPECT_EQ(Prefs::Bound(), &outer);
  EXPECT_FALSE(Prefs::HasKey("Gold"));
}

TEST(PrefsDeathTest, UseWithoutAStoreNamesTheFix) {
  SettingsStore* previous = Prefs::Bind(nullptr);
  EXPECT_DEATH(Prefs::GetInt("Gold", 0), "no settings store bound");
  Prefs::Bind(previous);
}

}  // namespace
}  // namespace platform
