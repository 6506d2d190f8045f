// ReadStoredRecord: reads a record kept as JSON text under one stored-settings key (the card
// service's lists). A missing key gives none. A text that cannot be read (bad JSON, a number
// beyond range, nesting too deep, a field of the wrong type, or above kMaxStoredTextBytes) is
// logged, kept aside so it can still be recovered, and reads as a default record, so the player
// starts that list afresh instead of failing every start. The first such text is kept under
// key + kUnreadableSuffix, later different ones under key + kUnreadableSuffix + "_2", "_3"...:
// a kept copy is never overwritten, and the same text is kept once however often it is read.
//
// ReadStoredList also takes out the items of a list that read but hold a rarity or star no rule
// can use.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card_data_so.h"
#include "cards/e_card_rarity.h"
#include "cards/item_pack_shop_data.h"
#include "cards/rarity_star_card_unpack.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace cards_internal {

inline constexpr const char* kUnreadableSuffix = "_unreadable";
// No stored list comes near this (the whole catalogue as a collection is a few tens of KB); a
// bigger text is damage, not data, and is not parsed.
inline constexpr std::size_t kMaxStoredTextBytes = 8u * 1024u * 1024u;

// Keeps `text` aside for `key` (see the header comment) and returns the key it is kept under.
inline std::string KeepUnreadableText(std::string_view key, const std::string& text) {
    const std::string base = std::string(key) + kUnreadableSuffix;
    for (int n = 1;; ++n) {
        const std::string aside = n == 1 ? base : base + "_" + std::to_string(n);
        if (!platform::Prefs::HasKey(aside)) {
            platform::Prefs::SetString(aside, text);
            return aside;
        }
        if (platform::Prefs::GetString(aside, "") == text) return aside;  // already kept
    }
}

template <class Record>
std::optional<Record> ReadStoredRecord(std::string_view key) {
    if (!platform::Prefs::HasKey(key)) return std::nullopt;
    const std::string text = platform::Prefs::GetString(key, "");
    platform::Result<Record> read =
        text.size() > kMaxStoredTextBytes
            ? platform::Result<Record>(platform::Error{platform::ErrorCode::Parse,
                                                       "the text holds " + std::to_string(text.size()) +
                                                           " bytes, more than a stored list can"})
            : platform::FromJsonText<Record>(text);
    if (read) return std::move(*read);
    const std::string aside = KeepUnreadableText(key, text);
    platform::Log::Error("the stored list '" + std::string(key) + "' cannot be read and starts empty; its text is kept under '" +
                         aside + "': " + read.error().message.substr(0, 200));
    return Record{};
}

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

// ReadStoredRecord for a record holding one list (`list` names the member), without the items
// whose rarity or star is out of range. When any is dropped, the text as it was is kept aside
// like an unreadable one, the list is stored again without them, and one log line names the
// list, how many went and the first problem; so a later read finds a clean list and says nothing.
template <class Record, class Item>
std::optional<Record> ReadStoredList(std::string_view key, std::vector<Item> Record::*list) {
    std::optional<Record> record = ReadStoredRecord<Record>(key);
    if (!record) return record;
    std::vector<Item>& items = (*record).*list;
    std::size_t dropped = 0;
    std::string first;
    std::vector<Item> kept;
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
