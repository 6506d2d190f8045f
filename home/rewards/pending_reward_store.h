// PendingRewardStore: the reward-queue entries still to be granted, kept in the stored settings
// under "reward_queue_pending", so a reward whose sender already stored "claimed" survives the
// game stopping before its popup granted it: the next start queues it again.
//
//   std::int64_t id = store.Add(bundle, title, delay);   // when a grant-on-close entry is queued
//   store.MarkCounted(id);                               // its pack quest progress was counted
//   store.Remove(id);                                    // in the frame the popup grants it
//
// Only entries that grant on close are kept: show-only entries were granted by their sender,
// so losing their popup loses nothing. An entry is added in its sender's transaction of the
// stored settings (with what was spent for it) and removed in the grant's (with every currency
// it pays; RewardDialog), so a restart sees either the entry or its whole grant, never both and
// never neither. A sender whose animation runs before the popup stores the entry at once and
// queues it later (GlobalManager::SaveRewardClaimForLater). An unreadable stored text is
// kept aside (Tolm::Save::ReadStoredRecord) and the list starts empty. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "home/rewards/reward_bundle.h"

class PendingRewardStore {
public:
    static constexpr const char* kKey = "reward_queue_pending";

    struct Entry {
        std::int64_t id = 0;
        RewardBundle rewards;
        std::string title;
        float delay = 2.0f;
        // The pack quest progress of this entry was counted when it was first shown.
        bool counted = false;
    };

    // The stored entries, oldest first.
    std::vector<Entry> Load() const;
    // Stores a new entry and returns its id (above every stored id).
    std::int64_t Add(const RewardBundle& rewards, const std::string& title, float delay);
    void MarkCounted(std::int64_t id);
    // Forgets the entry; nothing when it is not stored.
    void Remove(std::int64_t id);

private:
    void Save(const std::vector<Entry>& entries) const;
};
