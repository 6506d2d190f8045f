// ReadStoredList: the card service's stored lists, read as Tolm::Save::ReadStoredRecord reads any
// stored record, without the items whose rarity or star no rule can use.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/catalogue/card_data_so.h"
#include "cards/catalogue/e_card_rarity.h"
#include "cards/store/item_pack_shop_data.h"
#include "cards/progress/rarity_star_card_unpack.h"
#include "framework/save/stored_record.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace cards_internal {

using Tolm::Save::KeepUnreadableText;
using Tolm::Save::ReadStoredRecord;
using Tolm::Save::kMaxStoredTextBytes;
using Tolm::Save::kUnreadableSuffix;

// What makes a stored item unusable, or nothing when it is in range.
inline std::optional<std::string> StoredItemProblem(int32_t rarity, int32_t star, int32_t minStar) {
    if (rarity < 0 || rarity >= kCardRarityCount) return "rarity " + std::to_string(rarity) + " is not in 0..5";
    if (star < minStar || star > 5) return "star " + std::to_string(star) + " is not in " + std::to_string(minStar) + "..5";
    return std::nullopt;
}
inline std::optional<std::string> StoredItemProblem(const CardDataSO& card) {
    return StoredItemProblem(card.Rarity, card.Star, 1);
}
inline std::optional<std::string> StoredItemProblem(const RarityStarCardUnpack& upgrade) {
    return StoredItemProblem(upgrade.rarity, upgrade.star, 1);
}
// A shelf item made without a star stores 0.
inline std::optional<std::string> StoredItemProblem(const ItemPackShopData& item) {
    return StoredItemProblem(static_cast<int32_t>(item.RarityCard()), item.NumberStar(), 0);
}

// No stored list comes near this many items (the whole catalogue is a few hundred cards); the
// items past it are damage and are dropped like items out of range, so every later read is short.
inline constexpr std::size_t kMaxStoredListItems = 10'000;

// ReadStoredRecord for a record holding one list (`list` names the member), without the items
// whose rarity or star is out of range, and without the items past kMaxStoredListItems. When any
// is dropped, the text as it was is kept aside like an unreadable one, the list is stored again
// without them, and one log line names the list, how many went and the first problem; so a later
// read finds a clean list and says nothing. An unreadable text, once kept aside, is replaced by
// the empty list for the same reason (some lists are read on every use, not once a run).
template <class Record, class Item>
std::optional<Record> ReadStoredList(std::string_view key, std::vector<Item> Record::*list) {
    bool unreadable = false;
    std::optional<Record> record = ReadStoredRecord<Record>(key, &unreadable);
    if (!record) return record;
    if (unreadable) {
        platform::Prefs::SetString(key, platform::ToJsonText(*record));
        return record;
    }
    std::vector<Item>& items = (*record).*list;
    std::size_t dropped = 0;
    std::string first;
    std::vector<Item> kept;
    if (items.size() > kMaxStoredListItems) {
        dropped = items.size() - kMaxStoredListItems;
        first = "the list holds " + std::to_string(items.size()) + " items, more than the " +
                std::to_string(kMaxStoredListItems) + " a stored list can";
        items.resize(kMaxStoredListItems);
    }
    kept.reserve(items.size());
    for (Item& item : items) {
        if (std::optional<std::string> problem = StoredItemProblem(item)) {
            if (dropped++ == 0) first = *problem;
            continue;
        }
        kept.push_back(std::move(item));
    }
    items = std::move(kept);
    if (dropped == 0) return record;
    const std::string aside = KeepUnreadableText(key, platform::Prefs::GetString(key, ""));
    platform::Prefs::SetString(key, platform::ToJsonText(*record));
    platform::Log::Error("the stored list '" + std::string(key) + "': dropped " + std::to_string(dropped) +
                         " item(s) out of range (first: " + first + "); its text as it was is kept under '" + aside +
                         "'");
    return record;
}

}  // namespace cards_internal
