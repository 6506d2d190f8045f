/*
 * Turns reward kinds into stored balances and rolled cards. SaveDataRewards walks the bundle and
 * sends each pack kind to its roll method, and the roll methods pass the cards they draw to
 * Collect, which updates the collection and the pack together. Cards are therefore owned from the
 * moment they are rolled, and the returned packs are a record for the popup to reveal.
 * Subscription packs also depend on two stored values, the opened-pack counter and the VIP card
 * index, which carry over from one pack to the next.
 */
#include "home/rewards/reward_grant.h"

#include <algorithm>
#include <string>

#include "cards/progress/res_data.h"
#include "framework/save/stored_int.h"
#include "platform/engine.h"
#include "services/data/data_sdk_manager.h"

namespace {

constexpr int32_t kSlots = 4;

}  // namespace

// AddCardUnlock returning false marks a duplicate, which is listed in both CardIdDupList and
// CardList so that it is still revealed. As each card joins at once, a card drawn twice in one
// pack counts as a duplicate the second time. A null card adds nothing.
void RewardGrant::Collect(CardDataManager& cards, CardPackSaved& pack, const CardDataManager::CardPtr& card) {
    if (!card) return;
    if (!cards.AddCardUnlock(card)) pack.CardIdDupList.push_back(card->ID);
    pack.CardList.push_back(card);
}

CardPackSaved RewardGrant::RollRewardPack(CardDataManager& cards, ECardRarity rarity) {
    CardPackSaved pack;
    pack.RarityPack = rarity;
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        std::optional<CardResult> drawn = cards.GetRandomCardUnlockSOByIndex(slot, static_cast<int32_t>(rarity));
        // A slot without a draw is skipped, so a pack can hold fewer than four cards.
        if (drawn) Collect(cards, pack, drawn->BaseData);
    }
    return pack;
}

CardPackSaved RewardGrant::RollBox(CardDataManager& cards, ECardRarity rarity) {
    CardPackSaved pack;
    pack.RarityPack = rarity;
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        std::optional<CardResult> drawn =
            cards.GetCardUnlockSOByIndex(slot, static_cast<int32_t>(rarity), BoxPackIndex(rarity));
        if (drawn) Collect(cards, pack, drawn->BaseData);
    }
    return pack;
}

CardPackSaved RewardGrant::RollVipPack(CardDataManager& cards) {
    CardPackSaved pack;
    pack.RarityPack = ECardRarity::Legendary;
    // Without the rate table the pack comes back empty but keeps its rarity.
    if (!cards.rateUnlockCardSoExcel) return pack;
    for (const InfoCardUnlock& entry : cards.rateUnlockCardSoExcel->cardUnlockVipPack.infoCardUnlock) {
        Collect(cards, pack, cards.GetCardDataByID(std::to_string(entry.IDCard)));
    }
    return pack;
}

CardPackSaved RewardGrant::RollSubscriptionPack(CardDataManager& cards) {
    CardPackSaved pack;
    pack.RarityPack = ECardRarity::Epic;
    const int32_t vipSlot = platform::Engine::Current().Random().Range(0, kSlots);
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        if (slot == vipSlot && cards.rateUnlockCardSoExcel) {
            const int32_t opened = ResData::SubscriptionNumPackOpened();
            const int32_t index = ResData::SubscriptionCardIndex();
            const auto& vip = cards.rateUnlockCardSoExcel->cardUnlockVipPack.infoCardUnlock;
            // The counter rises only after the loop, so it is the number of packs opened before
            // this one. With 2 opened and index 1, the chosen slot gets vip[1] and the index
            // becomes 2; with 3 opened, or the table used up, the slot falls through to the
            // ordinary Epic draw.
            const bool due = std::ranges::find(kSubscriptionVipCounts, opened) != std::end(kSubscriptionVipCounts);
            if (due && index >= 0 && index < static_cast<int32_t>(vip.size())) {
                ResData::SetSubscriptionCardIndex(index + 1);
                // A VIP card the catalogue lacks leaves the slot empty, as the table says.
                Collect(cards, pack, cards.GetCardDataByID(std::to_string(vip[static_cast<size_t>(index)].IDCard)));
                continue;
            }
        }
        std::optional<CardResult> drawn = cards.GetRandomCardUnlockSOByIndex(slot, static_cast<int32_t>(ECardRarity::Epic));
        if (drawn) Collect(cards, pack, drawn->BaseData);
    }
    ResData::SetSubscriptionNumPackOpened(Tolm::Save::SaturatingAdd(ResData::SubscriptionNumPackOpened(), 1));
    return pack;
}

std::vector<CardPackSaved> RewardGrant::SaveDataRewards(const RewardBundle& rewards, std::string& cardIdSpecial,
                                                        CardDataManager& cards) {
    std::vector<CardPackSaved> packs;
    for (const auto& [type, amount] : rewards) {
        // Rarity packs are handled here, ahead of the switch, so the switch needs no case for
        // them.
        if (std::optional<ECardRarity> rarity = RewardKinds::PackRarity(type)) {
            for (int32_t i = 0; i < amount; ++i) packs.push_back(RollRewardPack(cards, *rarity));
            continue;
        }
        switch (type) {
            case RewardType::RemoveAd:
                DataSdkManager::SetRemoveAd(true);
                break;
            case RewardType::Gem:
                // The clamp matters for negative amounts: a balance of 5 and an amount of -8
                // stores 0.
                ResData::SetGem(std::max(0, Tolm::Save::SaturatingAdd(ResData::Gem(), amount)));
                break;
            case RewardType::Gold:
                ResData::SetGold(std::max(0, Tolm::Save::SaturatingAdd(ResData::Gold(), amount)));
                break;
            case RewardType::CardVipPack:
                packs.push_back(RollVipPack(cards));
                break;
            case RewardType::CardBoxSpecial:
                if (cards.rateUnlockCardSoExcel) {
                    // The table holds a number while the catalogue is searched by text, hence the
                    // conversion. cardIdSpecial is written in this case only; a bundle without
                    // this kind leaves the caller's string as it was.
                    const std::string id = std::to_string(cards.rateUnlockCardSoExcel->cardUnlockSpecialBox.IDCard);
                    if (CardDataManager::CardPtr card = cards.GetCardDataByID(id)) cards.AddCardUnlock(card);
                    cardIdSpecial = id;
                }
                break;
            case RewardType::PackSub:
                for (int32_t i = 0; i < amount; ++i) packs.push_back(RollSubscriptionPack(cards));
                break;
            default:
                break;
        }
    }
    return packs;
}
