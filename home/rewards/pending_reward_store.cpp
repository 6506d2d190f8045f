/*
 * Keeps queued rewards as one JSON text under a single preferences key. Add, MarkCounted and
 * Remove each load the whole list, change it and save it again, and nothing stays in memory
 * between calls. Load limits the numbers it reads, so the next save writes the limited values
 * back. The id returned by Add is what MarkCounted and Remove use to find the entry.
 */
#include "home/rewards/pending_reward_store.h"

#include <algorithm>
#include <utility>

#include "framework/save/stored_record.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace {

// The stored shape: {"items":[{"id":1,"rewards":[[2,3],[8,50]],"title":"","delay":2,"counted":false}]}
struct StoredReward {
    std::int64_t id = 0;
    // Pairs of RewardType number and amount, so renumbering that enum would change the meaning of
    // entries already stored.
    std::vector<std::pair<int32_t, int32_t>> rewards;
    std::string title;
    float delay = 2.0f;
    bool counted = false;
};
// The member names are the JSON keys of the stored shape, so renaming one changes the saved
// format.
PLATFORM_JSON_RECORD(StoredReward, id, rewards, title, delay, counted)

struct StoredRewards {
    std::vector<StoredReward> items;
};
PLATFORM_JSON_RECORD(StoredRewards, items)

// A kept entry's numbers are read within what any sender queues, so a damaged store cannot overflow
// the popup's counters or wait for ever: currencies up to what the gold display (x10) can show,
// units rolled one by one (packs, boxes, cards) up to a few hundred, the popup's wait up to a minute.
constexpr int32_t kMaxKeptCurrency = 100'000'000;
constexpr int32_t kMaxKeptUnits = 500;
constexpr float kMaxKeptDelay = 60.0f;

int32_t KeptAmount(RewardType type, int32_t amount) {
    const bool currency = type == RewardType::Gold || type == RewardType::Gem || type == RewardType::SpinTicket;
    // A negative amount becomes 0; 900 gold stays 900, while 900 packs become 500.
    return std::clamp(amount, 0, currency ? kMaxKeptCurrency : kMaxKeptUnits);
}

// A NaN fails the comparison and becomes 0, as a negative delay does; 90 becomes 60.
float KeptDelay(float delay) { return delay >= 0.0f ? std::min(delay, kMaxKeptDelay) : 0.0f; }

}  // namespace

std::vector<PendingRewardStore::Entry> PendingRewardStore::Load() const {
    std::vector<Entry> entries;
    const std::optional<StoredRewards> stored = Tolm::Save::ReadStoredRecord<StoredRewards>(kKey);
    if (!stored) return entries;
    for (const StoredReward& item : stored->items) {
        Entry entry;
        entry.id = item.id;
        entry.title = item.title;
        entry.delay = KeptDelay(item.delay);
        entry.counted = item.counted;
        for (const auto& [kind, amount] : item.rewards) {
            // Only the unknown pair is dropped; the entry is kept with its other rewards, even if
            // none remain.
            if (std::optional<RewardType> type = RewardKinds::FromInt(kind)) {
                entry.rewards.Add(*type, amount);
            } else {
                platform::Log::Warning("PendingRewardStore: a stored reward of unknown kind " + std::to_string(kind) +
                                       " is skipped");
            }
        }
        // Limits apply after the pairs are added up, so a kind listed twice is held to one limit.
        // A second bundle is filled so that the one being walked does not change.
        RewardBundle kept;
        for (const auto& [type, amount] : entry.rewards) kept.Set(type, KeptAmount(type, amount));
        entry.rewards = std::move(kept);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::int64_t PendingRewardStore::Add(const RewardBundle& rewards, const std::string& title, float delay) {
    std::vector<Entry> entries = Load();
    std::int64_t id = 1;
    // One above the highest kept id: 3 and 5 give 6. An empty list starts at 1 again, so an id is
    // unique only among the entries kept at that time.
    for (const Entry& entry : entries) id = std::max(id, entry.id + 1);
    entries.push_back(Entry{id, rewards, title, delay, false});
    Save(entries);
    return id;
}

void PendingRewardStore::MarkCounted(std::int64_t id) {
    std::vector<Entry> entries = Load();
    for (Entry& entry : entries) {
        if (entry.id == id) entry.counted = true;
    }
    Save(entries);
}

void PendingRewardStore::Remove(std::int64_t id) {
    std::vector<Entry> entries = Load();
    const auto removed = std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
    // An unknown id, or a second Remove of the same one, writes nothing.
    if (removed > 0) Save(entries);
}

void PendingRewardStore::Save(const std::vector<Entry>& entries) const {
    if (entries.empty()) {
        // With the key gone, the next Load finds no record and returns an empty list.
        platform::Prefs::DeleteKey(kKey);
        return;
    }
    StoredRewards stored;
    for (const Entry& entry : entries) {
        StoredReward item{entry.id, {}, entry.title, entry.delay, entry.counted};
        for (const auto& [type, amount] : entry.rewards) item.rewards.emplace_back(static_cast<int32_t>(type), amount);
        stored.items.push_back(std::move(item));
    }
    platform::Prefs::SetString(kKey, platform::ToJsonText(stored));
}
