// CardDataManager: the collection, the upgrades and the deck, the start-up load and the one-time
// clean-up of withdrawn cards.
#include <stdexcept>
#include <string>

#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/const.h"
#include "cards/progress/data_manager.h"
#include "cards/internal/stored_record.h"
#include "framework/custom_debug.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace {

using platform::Prefs;

// The items stored under `key`: none when the key is missing, empty when unreadable, without
// the items whose rarity or star is out of range.
template <class T>
std::optional<std::vector<T>> ReadItems(std::string_view key) {
    auto record = cards_internal::ReadStoredList(key, &CardDataManager::SerializationWrapper<T>::items);
    if (!record) return std::nullopt;
    return std::move(record->items);
}

// The list is taken by value so that it can be moved into the wrapper. The whole list is rewritten
// as one JSON text and flushed at once, in the same wrapper ReadItems parses.
template <class T>
void WriteItems(std::string_view key, std::vector<T> items) {
    Prefs::SetString(key, platform::ToJsonText(CardDataManager::SerializationWrapper<T>(std::move(items))));
    Prefs::Save();
}

// Each stored record becomes a new object, so two loads never share cards: editing a card from one
// load leaves the other untouched.
std::vector<CardDataManager::CardPtr> ToShared(std::vector<CardDataSO> cards) {
    std::vector<CardDataManager::CardPtr> shared;
    shared.reserve(cards.size());
    for (CardDataSO& card : cards) shared.push_back(std::make_shared<CardDataSO>(std::move(card)));
    return shared;
}

std::vector<CardDataSO> ToValues(const std::vector<CardDataManager::CardPtr>& cards) {
    std::vector<CardDataSO> values;
    values.reserve(cards.size());
    for (const CardDataManager::CardPtr& card : cards) {
        if (card) values.push_back(*card);  // an empty entry has nothing to store
    }
    return values;
}

}  // namespace

// The clean-up works on the stored lists, so it must come before the loads below, which then pick
// up the cleaned data. AddCardBoughtItemShop calls this again after a move to the next collection,
// to read the shelf and theme afresh.
void CardDataManager::Init() {
    DataManager& store = Store();
    if (!store.CheckRemovedData()) {
        store.SetCheckRemovedData(true);
        CheckAndSaveRemovedCard();
    }
    ListCardsUnlock = GetListCardUnlock();
    ListRarityStarCardUnpack = GetRarityStarCardUnpack();
    saveListDataItemPacks = GetListCardBoughtItemShop();
    currTheme_ = store.ThemeSelected();
}

std::vector<CardDataManager::CardPtr> CardDataManager::GetListCardUnlock() const {
    return ToShared(ReadItems<CardDataSO>(C_ListCardsUnlock).value_or(std::vector<CardDataSO>{}));
}

// Taking the list by value lets AddCardUnlock pass ListCardsUnlock itself: the copy is written
// first, then moved back into the field. Store and memory change together, except that null
// entries stay in memory only.
void CardDataManager::SaveToPlayerPrefs(std::vector<CardPtr> cards) {
    WriteItems(C_ListCardsUnlock, ToValues(cards));
    ListCardsUnlock = std::move(cards);
}

std::vector<RarityStarCardUnpack> CardDataManager::GetRarityStarCardUnpack() const {
    return ReadItems<RarityStarCardUnpack>(C_ListRarityStarUnpack).value_or(std::vector<RarityStarCardUnpack>{});
}

// Keeps one entry per card id: with "7" saved as rarity 2, star 1, an entry "7" with rarity 3,
// star 2 overwrites it in place, while an unseen id is appended. Nothing is compared, so a lower
// value overwrites too and the caller must decide whether that is allowed.
void CardDataManager::SaveRarityStarCardUnpack(const RarityStarCardUnpack& entry) {
    bool found = false;
    for (RarityStarCardUnpack& saved : ListRarityStarCardUnpack) {
        if (saved.id == entry.id) {
            saved.rarity = entry.rarity;
            saved.star = entry.star;
            found = true;
            break;
        }
    }
    if (!found) ListRarityStarCardUnpack.push_back(entry);
    WriteItems(C_ListRarityStarUnpack, ListRarityStarCardUnpack);
}

// Callers can tell a deck that was never stored (nullopt) from one stored empty (an empty list).
std::optional<std::vector<CardDataManager::CardPtr>> CardDataManager::GetListCardUseOnBattleMode() const {
    std::optional<std::vector<CardDataSO>> deck = ReadItems<CardDataSO>(C_ListCardBattleMode);
    if (!deck) {
        Tolm::CustomDebug::Log("No stored deck found under " + std::string(C_ListCardBattleMode));
        return std::nullopt;
    }
    return ToShared(std::move(*deck));
}

void CardDataManager::SaveListCardUseOnBattleMode(const std::vector<CardPtr>& cards) {
    WriteItems(C_ListCardBattleMode, ToValues(cards));
    Tolm::CustomDebug::Log("Deck saved: " + std::to_string(cards.size()) + " cards");
}

// A card counts as owned when both its id and its final rarity match, so one id can be held once
// per rarity. With star 2 owned, an incoming star 3 raises it and returns true; an incoming star 2
// or 1 returns false and saves nothing.
bool CardDataManager::AddCardUnlock(const CardPtr& cardSO) {
    if (!cardSO) throw std::invalid_argument("CardDataManager::AddCardUnlock: pass a card record, not null");
    // Compare final values, which take the saved upgrades into account, not the raw fields of the
    // record.
    const int32_t rarity = cardSO->GetRarityFinal(ListRarityStarCardUnpack);
    const int32_t star = cardSO->GetStarFinal(ListRarityStarCardUnpack);
    CardPtr owned;
    for (const CardPtr& card : ListCardsUnlock) {
        if (card && card->ID == cardSO->ID && card->GetRarityFinal(ListRarityStarCardUnpack) == rarity) {
            owned = card;
            break;
        }
    }
    if (owned) {
        if (owned->GetStarFinal(ListRarityStarCardUnpack) >= star) return false;
        owned->Star = star;
    } else {
        // The collection keeps the caller's pointer, not a copy, so a later star raise writes to
        // that same object.
        ListCardsUnlock.push_back(cardSO);
    }
    SaveToPlayerPrefs(ListCardsUnlock);
    DataManager& store = Store();
    // Reached only when the collection changed, so a duplicate does not advance either event's
    // task.
    store.SetEventTaskProgress(Const::Event::Task_RecieveCard, Const::Event::Daily);
    store.SetEventTaskProgress(Const::Event::Task_RecieveCard, Const::Event::Noel);
    return true;
}

// Matches by id alone, whatever the rarity, which is looser than the test in AddCardUnlock.
bool CardDataManager::CheckCardUnlock(std::string_view IdCard) const {
    for (const CardPtr& card : ListCardsUnlock) {
        if (card && card->ID == IdCard) return true;
    }
    return false;
}

// Withdrawn cards are taken out of the shelf and the collection one by one, but a deck holding one
// is emptied. Each list is written back only if something was removed.
void CardDataManager::CheckAndSaveRemovedCard() {
    if (!dataCardStatsSO) return;  // no catalogue asset: nothing is known to be withdrawn
    const DataCardStatsSO& catalogue = *dataCardStatsSO;

    // Shelf items carry no collection of their own: they belong to the current one, named as the
    // withdrawn-card table names every collection (from 1; ThemeSelected counts from 0).
    std::vector<ItemPackShopData> bought = GetListCardBoughtItemShop();
    const int32_t theme = Store().ThemeSelected() + 1;
    bool shelfChanged = false;
    // Walking backwards means an erase shifts only items already checked. With three items i takes
    // 2, 1, 0; with none the body never runs, and the unsigned index is tested before it is
    // lowered.
    for (size_t i = bought.size(); i-- > 0;) {
        if (catalogue.IsCardRemoved(std::to_string(bought[i].IDCard()), theme)) {
            bought.erase(bought.begin() + static_cast<std::ptrdiff_t>(i));
            shelfChanged = true;
        }
    }
    if (shelfChanged) SaveListCardBoughtItemShop(bought);

    std::vector<CardPtr> collection = GetListCardUnlock();
    bool collectionChanged = false;
    for (size_t i = collection.size(); i-- > 0;) {
        // No null test is needed, as ToShared creates an object for every entry. Unlike shelf
        // items, cards are checked against their own themeCard.
        if (catalogue.IsCardRemoved(collection[i]->ID, collection[i]->themeCard)) {
            collection.erase(collection.begin() + static_cast<std::ptrdiff_t>(i));
            collectionChanged = true;
        }
    }
    if (collectionChanged) SaveToPlayerPrefs(std::move(collection));

    std::optional<std::vector<CardPtr>> deck = GetListCardUseOnBattleMode();
    if (!deck || deck->empty()) return;
    for (size_t i = deck->size(); i-- > 0;) {
        if (catalogue.IsCardRemoved((*deck)[i]->ID, (*deck)[i]->themeCard)) {
            // One withdrawn card drops the whole deck rather than leaving a shortened one, so the
            // search can stop here.
            SaveListCardUseOnBattleMode({});
            return;
        }
    }
}
