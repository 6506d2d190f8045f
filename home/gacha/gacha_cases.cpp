/*
 * Draws a rarity from a per-case list that shrinks with each roll and is written back to stored
 * settings. A roll goes from RollAndSplit to RollAndSplitWith, which refills an empty list, lets
 * Pick find the entry, lets Split remove it, and saves. Loading takes the stored list when it
 * passes Readable and otherwise copies the constant base table, which is never changed itself.
 */
#include "home/gacha/gacha_cases.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/log.h"
#include "platform/prefs.h"

namespace {

using R = ECardRarity;

// An empty list passes, since there is no entry to reject; the next roll then refills it from the
// base table.
bool Readable(const GachaCaseSaveData& data) {
    return std::all_of(data.items.begin(), data.items.end(), [](const GachaRewardRate& e) {
        const int rarity = static_cast<int>(e.rarity);
        return rarity >= 0 && rarity < kCardRarityCount && std::isfinite(e.percentage) &&
               e.percentage >= 0.0f;
    });
}

}  // namespace

const std::map<int, GachaCases::Entries>& GachaCases::BaseGachaCases() {
    static const std::map<int, Entries> base = {
        {1, {{R::Rare, 40}, {R::Rare, 40}, {R::Epic, 20}}},
        {2, {{R::Rare, 45}, {R::Rare, 45}, {R::Legendary, 10}}},
        {3, {{R::Rare, 30}, {R::Unique, 50}, {R::Epic, 20}}},
        {4, {{R::Rare, 40}, {R::Unique, 50}, {R::Legendary, 10}}},
        {5, {{R::Unique, 40}, {R::Unique, 40}, {R::Epic, 20}}},
        {6, {{R::Unique, 45}, {R::Unique, 45}, {R::Legendary, 10}}},
    };
    return base;
}

int GachaCases::FindCaseIndexByRarityList(std::vector<ECardRarity> rarities) {
    // Both sides are sorted, so card order does not matter but repeats do: Epic, Rare, Rare finds
    // case 1, while Epic, Rare, Unique finds case 3.
    std::sort(rarities.begin(), rarities.end());
    for (const auto& [number, entries] : BaseGachaCases()) {
        std::vector<ECardRarity> own;
        for (const GachaRewardRate& e : entries) own.push_back(e.rarity);
        std::sort(own.begin(), own.end());
        if (own == rarities) return number;
    }
    return -1;
}

std::size_t GachaCases::Pick(const Entries& entries, float roll) {
    if (entries.empty()) throw std::invalid_argument("GachaCases::Pick: no entry to pick from");
    float sum = 0.0f;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        sum += entries[i].percentage;
        // The bound is inclusive. In case 3 (30, 50, 20) a roll of 30 picks entry 0, and 30.5
        // picks entry 1, whose running sum is 80.
        if (roll <= sum) return i;
    }
    // Reached when rounding leaves the sum just under the roll, so a roll of 100 still picks an
    // entry.
    return entries.size() - 1;
}

ECardRarity GachaCases::Split(Entries& entries, std::size_t picked) {
    // Copied before the erase, which would invalidate a reference; the share and the rarity are
    // both needed afterwards.
    const GachaRewardRate taken = entries.at(picked);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(picked));
    if (!entries.empty()) {
        // The total is kept: taking the 50 of case 3 leaves 30 + 25 = 55 and 20 + 25 = 45.
        const float share = taken.percentage / static_cast<float>(entries.size());
        for (GachaRewardRate& e : entries) e.percentage += share;
    }
    return taken.rarity;
}

std::string GachaCases::SaveKey(int caseNumber) { return "GachaSave_Case_" + std::to_string(caseNumber); }

void GachaCases::InitGachaCases() {
    activeGachaCases_.clear();
    for (int n = 1; n <= kCaseCount; ++n) LoadCaseState(n);
}

const GachaCases::Entries* GachaCases::Active(int caseNumber) const {
    auto it = activeGachaCases_.find(caseNumber);
    return it == activeGachaCases_.end() ? nullptr : &it->second;
}

void GachaCases::ResetCase(int caseNumber) {
    auto base = BaseGachaCases().find(caseNumber);
    if (base == BaseGachaCases().end()) return;
    Entries copy;
    for (const GachaRewardRate& e : base->second) copy.push_back(e.Clone());
    activeGachaCases_[caseNumber] = std::move(copy);
}

void GachaCases::LoadCaseState(int caseNumber) {
    const std::string key = SaveKey(caseNumber);
    if (platform::Prefs::HasKey(key)) {
        auto stored = platform::FromJsonText<GachaCaseSaveData>(platform::Prefs::GetString(key));
        if (stored.ok() && Readable(*stored)) {
            activeGachaCases_[caseNumber] = std::move(stored->items);
            platform::Log::Info("Đã khôi phục dữ liệu quay dở của Trường hợp " + std::to_string(caseNumber));
            return;
        }
        // The rejected text stays stored until the next save of this case replaces it or deletes
        // its key.
        platform::Log::Warning("GachaCases: the stored rates of case " + std::to_string(caseNumber) +
                               " cannot be read; the base table is used");
    }
    ResetCase(caseNumber);
}

void GachaCases::SaveCaseState(int caseNumber) {
    auto it = activeGachaCases_.find(caseNumber);
    const std::string key = SaveKey(caseNumber);
    // After the third roll of a set the list is empty, so the key goes and a later load starts
    // from the base table.
    if (it == activeGachaCases_.end() || it->second.empty()) {
        platform::Prefs::DeleteKey(key);
    } else {
        platform::Prefs::SetString(key, platform::ToJsonText(GachaCaseSaveData{it->second}));
    }
    platform::Prefs::Save();
}

std::optional<ECardRarity> GachaCases::RollAndSplit(int caseNumber, platform::Random& rules) {
    // Tested before the draw, so an unknown number does not advance the random stream.
    if (!BaseGachaCases().contains(caseNumber)) return std::nullopt;
    return RollAndSplitWith(caseNumber, rules.Range(0.0f, 100.0f));
}

std::optional<ECardRarity> GachaCases::RollAndSplitWith(int caseNumber, float roll) {
    if (!BaseGachaCases().contains(caseNumber)) return std::nullopt;
    // operator[] creates a missing list, which the refill below fills; the check above keeps
    // unknown numbers out of the map.
    Entries& entries = activeGachaCases_[caseNumber];
    if (entries.empty()) ResetCase(caseNumber);
    const ECardRarity rarity = Split(entries, Pick(entries, roll));
    SaveCaseState(caseNumber);
    return rarity;
}
