// CardDataManager: the contents of card packs: scripted first packs, random packs over the odds
// grid, replacement of reserved cards, the recording of results, and the duplicate gems.
#include <string>

#include "cards/catalogue/card_data_manager.h"
#include "cards/store/card_store_shelf.h"
#include "cards/progress/data_manager.h"
#include "cards/packs/pack_card_pick.h"
#include "cards/packs/pack_odds.h"
#include "framework/custom_debug.h"
#include "framework/utils/utilities.h"
#include "platform/engine.h"

std::array<int32_t, 6> CardDataManager::GetColumn(int32_t columnIndex) { return PackOdds::GetColumn(columnIndex); }

std::vector<int32_t> CardDataManager::GetElementsByPercentageFromColumn(int32_t columnIndex) {
    return PackOdds::GetElementsByPercentageFromColumn(columnIndex, random);
}

CardDataManager::PackSlots CardDataManager::GetRateUnpackCardWithRarity(int32_t rarity) {
    const std::vector<int32_t> rarities = GetElementsByPercentageFromColumn(rarity);
    const int32_t theme = Store().ThemeSelected() + 1;
    PackSlots slots;
    for (size_t i = 0; i < slots.size(); ++i) {
        CardPtr card = RandomCardWithRarity(rarities[i], false, theme);
        if (!card) {
            Tolm::CustomDebug::LogError("[RandomPack] Không tìm thấy card cho Rarity " + std::to_string(rarities[i]) +
                                        " ở Theme " + std::to_string(theme));
            continue;
        }
        InfoCardUnlock slot;
        slot.IDPack = "Card " + std::to_string(i);
        slot.IDCard = Tolm::Utils::Utilities::ConvertID(card->ID);
        slot.rarity = card->GetRarityFinal(ListRarityStarCardUnpack);
        slot.numStar = card->GetStarFinal(ListRarityStarCardUnpack);
        slots[i] = slot;
    }
    return slots;
}

CardDataManager::PackSlots CardDataManager::GetRateCardUnlockData(int32_t rarity, int32_t indexCardPack) {
    if (!PackOdds::IsScriptedPack(Store().CountCardBought())) return GetRateUnpackCardWithRarity(rarity);
    PackSlots slots;
    if (!rateUnlockCardSoExcel) return slots;
    for (const RateCardUnlockData& row : rateUnlockCardSoExcel->rateCardUnlockData) {
        if (row.level != indexCardPack) continue;
        for (size_t i = 0; i < slots.size(); ++i) slots[i] = row.infoCardUnlock[i];
        break;
    }
    return slots;
}

bool CardDataManager::IsCardDuplicateVipPack(int32_t idCard) const {
    if (!rateUnlockCardSoExcel) return false;
    for (const InfoCardUnlock& slot : rateUnlockCardSoExcel->cardUnlockVipPack.infoCardUnlock) {
        if (slot.IDCard == idCard) return true;
    }
    return rateUnlockCardSoExcel->cardUnlockSpecialBox.IDCard == idCard;
}

CardDataManager::CardPtr CardDataManager::CachedCard(int32_t idCard) {
    InitializeCardCache();
    auto it = _cardCache.find(std::to_string(idCard));
    return it == _cardCache.end() ? nullptr : it->second;
}

bool CardDataManager::RecordResult(const std::string& id, int32_t rarity, int32_t star) {
    for (const RarityStarCardUnpack& entry : rarityStarCardUnpacks) {
        if (entry.id == id && entry.rarity == rarity && entry.star == star) return false;
    }
    rarityStarCardUnpacks.emplace_back(id, rarity, star);
    return true;
}

std::vector<CardDataManager::CardPtr> CardDataManager::OrdinaryCards(std::optional<int32_t> rarity) const {
    const int32_t theme = Store().ThemeSelected() + 1;
    std::vector<CardPtr> inReach, any;
    for (const CardPtr& card : Catalogue()) {
        if (!card || IsCardDuplicateVipPack(Tolm::Utils::Utilities::ConvertID(card->ID))) continue;
        if (rarity && card->GetRarityFinal(ListRarityStarCardUnpack) != *rarity) continue;
        any.push_back(card);
        if (card->themeCard <= theme) inReach.push_back(card);
    }
    // Cards of the collections reached so far first, as random packs draw them.
    return inReach.empty() ? any : inReach;
}

std::optional<CardResult> CardDataManager::GetCardUnlockSOByIndex(int32_t indexCard, int32_t rarityPack,
                                                                  int32_t indexCardPack) {
    const PackSlots slots = GetRateCardUnlockData(rarityPack, indexCardPack);
    if (indexCard < 0 || indexCard >= static_cast<int32_t>(slots.size())) return std::nullopt;
    const std::optional<InfoCardUnlock>& slot = slots[static_cast<size_t>(indexCard)];
    if (!slot) return std::nullopt;

    CardPtr found = CachedCard(slot->IDCard);
    const bool reserved = IsCardDuplicateVipPack(slot->IDCard);
    // A missing or reserved card gives way to an ordinary card of the slot's rarity, never to an
    // owned card whose stored rarity and star the slot would overwrite.
    const std::vector<CardPtr> sameRarity = (found && !reserved) ? std::vector<CardPtr>{} : OrdinaryCards(slot->rarity);
    CardPtr card = PackCardPick::ForStorePack(found, reserved, sameRarity, platform::Engine::Current().Random(), [this] {
        const std::vector<CardPtr> ordinary = OrdinaryCards(std::nullopt);
        if (ordinary.empty()) return GetRandomCard();
        return ordinary[static_cast<size_t>(
            platform::Engine::Current().Random().Range(0, static_cast<int>(ordinary.size())))];
    });
    if (!card) return std::nullopt;  // an empty catalogue has no card to give
    if (CheckCardUnlock(card->ID)) {
        // Already owned: a slot scripted for this very card may raise its rarity or star (saved as
        // its upgrade below); anything else, a replacement above all, shows it as it is (a
        // duplicate) and never lowers or rewrites what the player holds.
        const int32_t ownedStar = card->GetStarFinal(ListRarityStarCardUnpack);
        const int32_t ownedRarity = card->GetRarityFinal(ListRarityStarCardUnpack);
        const bool scriptedForIt = card == found && !reserved;
        const bool raises = scriptedForIt && slot->rarity >= ownedRarity && slot->numStar >= ownedStar &&
                            (slot->rarity > ownedRarity || slot->numStar > ownedStar);
        if (!raises) return CardResult(card, ownedStar, static_cast<ECardRarity>(ownedRarity));
    }
    CardResult result(card, slot->numStar, static_cast<ECardRarity>(slot->rarity));
    if (RecordResult(card->ID, slot->rarity, slot->numStar)) {
        // From now on the card id has the slot's rarity and star everywhere.
        SaveRarityStarCardUnpack(RarityStarCardUnpack(card->ID, slot->rarity, slot->numStar));
    }
    return result;
}

std::optional<CardResult> CardDataManager::GetRandomCardUnlockSOByIndex(int32_t indexCard, int32_t rarityPack) {
    const PackSlots slots = GetRandomRateCardUnlockData(rarityPack);
    if (indexCard < 0 || indexCard >= static_cast<int32_t>(slots.size())) return std::nullopt;
    const std::optional<InfoCardUnlock>& slot = slots[static_cast<size_t>(indexCard)];
    if (!slot) return std::nullopt;

    CardPtr card = PackCardPick::ForRewardPack(CachedCard(slot->IDCard), IsCardDuplicateVipPack(slot->IDCard),
                                               ListCardsUnlock, platform::Engine::Current().Random());
    if (!card) return std::nullopt;
    CardResult result(card, slot->numStar, static_cast<ECardRarity>(slot->rarity));
    RecordResult(card->ID, slot->rarity, slot->numStar);  // this run only; nothing is saved
    return result;
}

int32_t CardDataManager::GetDuplicateGems() const {
    const std::vector<ItemPackShopData> bought = GetListCardBoughtItemShop();
    for (int32_t row = 0; row < CardStoreShelf::kRowCount; ++row) {
        if (!CardStoreShelf::IsRowComplete(bought, row)) return PackOdds::GetDuplicateGems(row);
    }
    return 0;
}
