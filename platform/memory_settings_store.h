#pragma once
// A stored-settings store that keeps everything in memory, for tests. It counts the explicit
// saves and the engine's commits, so a test can check that a feature saved at once:
//
//   platform::MemorySettingsStore store;
//   platform::Prefs::Bind(&store);
//   wallet.AddGold(5);
//   EXPECT_EQ(store.SaveCount(), 1);
//   EXPECT_FALSE(store.HasPendingChanges());

#include "platform/settings_store.h"

namespace platform {

class MemorySettingsStore final : public SettingsStore {
 public:
  MemorySettingsStore() = default;

  // Explicit Save() calls, whether or not anything changed.
  int SaveCount() const { return saveCount_; }
  // CommitPending() calls that had changes to write.
  int CommitCount() const { return commitCount_; }
  // Change sets handed to the backend, explicit or not (one per transaction).
  int PersistCount() const { return persistCount_; }
  // Makes the next Persist fail (as a full disk would), to test that nothing is lost.
  void FailNextPersist() { failNext_ = true; }

 protected:
  Status Persist(const ChangeSet& changes, CommitKind kind) override;
  void OnExplicitSave() override { ++saveCount_; }

 private:
  int saveCount_ = 0;
  int commitCount_ = 0;
  int persistCount_ = 0;
  bool failNext_ = false;
};

}  // namespace platform
