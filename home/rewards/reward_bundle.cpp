/*
 * Finds a kind by a linear search of the vector, so an existing entry is changed in place and a
 * missing kind goes last, which keeps one entry per kind in first-added order.
 */
#include "home/rewards/reward_bundle.h"

#include <algorithm>

#include "framework/save/stored_int.h"

RewardBundle::RewardBundle(std::initializer_list<Entry> entries) {
    // Going through Add instead of copying the list merges a repeated kind: Gold 5, Gem 1, Gold 2
    // becomes Gold 7, Gem 1.
    for (const auto& [type, amount] : entries) Add(type, amount);
}

std::optional<int32_t> RewardBundle::Get(RewardType type) const {
    for (const auto& [entry, amount] : entries_) {
        if (entry == type) return amount;
    }
    return std::nullopt;
}

void RewardBundle::Add(RewardType type, int32_t amount) {
    for (auto& [entry, held] : entries_) {
        if (entry == type) {
            held = Tolm::Save::SaturatingAdd(held, amount);
            return;
        }
    }
    entries_.emplace_back(type, amount);
}

void RewardBundle::Set(RewardType type, int32_t amount) {
    for (auto& [entry, held] : entries_) {
        if (entry == type) {
            held = amount;
            return;
        }
    }
    entries_.emplace_back(type, amount);
}

void RewardBundle::Remove(RewardType type) {
    std::erase_if(entries_, [type](const Entry& entry) { return entry.first == type; });
}

void RewardBundle::MultiplyAll(int32_t factor) {
    for (auto& entry : entries_) entry.second = Tolm::Save::SaturatingMultiply(entry.second, factor);
}
