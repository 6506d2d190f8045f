// RewardBundle: a reward bundle (dicRewards): reward kinds with an amount each, one entry per
// kind, kept in the order the kinds were first added (the reward popup lists them that way).
// Amounts count units: gold in stored units, before the display factor.
//
//   RewardBundle bundle;
//   bundle.Add(RewardType::PackRare, 2);    // a missing kind starts at 0, then adds
//   bundle.Add(RewardType::PackRare, 1);    // PackRare 3, still first
//   bundle.Set(RewardType::RemoveAd, 1);
//   for (const auto& [type, amount] : bundle) ...
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "home/rewards/reward_type.h"

class RewardBundle {
public:
    using Entry = std::pair<RewardType, int32_t>;

    RewardBundle() = default;
    // Entries in the given order; a kind given twice adds up.
    RewardBundle(std::initializer_list<Entry> entries);

    // The amount of `type`, none when the bundle has no such entry.
    std::optional<int32_t> Get(RewardType type) const;
    bool Contains(RewardType type) const { return Get(type).has_value(); }
    // Creates the entry with 0 when missing, then adds `amount`.
    void Add(RewardType type, int32_t amount);
    // Creates or overwrites the entry (a new entry goes last).
    void Set(RewardType type, int32_t amount);
    // Removes the entry when present; the others keep their order.
    void Remove(RewardType type);
    // Every amount multiplied by `factor`.
    void MultiplyAll(int32_t factor);

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    friend bool operator==(const RewardBundle&, const RewardBundle&) = default;

private:
    std::vector<Entry> entries_;
};
