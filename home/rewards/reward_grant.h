// RewardGrant: grants a reward bundle at once (GlobalManager::SaveDataRewards) and rolls the packs
// and boxes it holds into the player's collection.
//
//   std::string special;
//   std::vector<CardPackSaved> packs = RewardGrant::SaveDataRewards(bundle, special, cards);
//   GlobalManager::ShowRewardClaimPopup(bundle, special, packs, title, 2);   // show only
//
// SaveDataRewards, entry by entry in bundle order (amount n):
//   RemoveAd          the kit's remove-ads flag on (DataSdkManager::SetRemoveAd, saved at once)
//   Gem, Gold         balance = max(0, balance + n)
//   PackCommon..      n packs of that rarity, four cards each (RollRewardPack)
//   CardVipPack       one Legendary pack of the VIP pack's cards, in table order; n is ignored
//   CardBoxSpecial    the special box's card joins the collection and becomes `cardIdSpecial`
//   PackSub           n Epic packs; in each, one slot chosen uniformly holds the next VIP card
//                     while the subscription's opened-pack counter is 0, 2, 7 or 12 (then the card
//                     index goes up); the counter rises after every pack
//   any other kind    nothing (its sender granted it)
// Every card rolled joins the collection (CardDataManager::AddCardUnlock); one already owned is
// listed in the pack's CardIdDupList. Rolls draw from the engine's random source.
#pragma once

#include <string>
#include <vector>

#include "cards/catalogue/card_data_manager.h"
#include "cards/packs/card_pack_saved.h"
#include "cards/catalogue/e_card_rarity.h"
#include "home/rewards/reward_bundle.h"

class RewardGrant {
public:
    // Subscription pack counts at which a pack carries a VIP card.
    static constexpr int32_t kSubscriptionVipCounts[] = {0, 2, 7, 12};

    // See above; returns the rolled packs in the order they were made.
    static std::vector<CardPackSaved> SaveDataRewards(const RewardBundle& rewards, std::string& cardIdSpecial,
                                                      CardDataManager& cards);

    // A pack of four cards of a random reward pack of `rarity` (GetRandomCardUnlockSOByIndex).
    static CardPackSaved RollRewardPack(CardDataManager& cards, ECardRarity rarity);
    // A card box of `rarity`: the four cards a box opening draws (GetCardUnlockSOByIndex with the
    // box's pack index rarity x 10 + 10).
    static CardPackSaved RollBox(CardDataManager& cards, ECardRarity rarity);
    // The pack index a box of `rarity` is opened with.
    static int32_t BoxPackIndex(ECardRarity rarity) { return static_cast<int32_t>(rarity) * 10 + 10; }

private:
    // Adds `card` to the collection and to `pack`, listing it as a duplicate when already owned.
    static void Collect(CardDataManager& cards, CardPackSaved& pack, const CardDataManager::CardPtr& card);
    static CardPackSaved RollVipPack(CardDataManager& cards);
    static CardPackSaved RollSubscriptionPack(CardDataManager& cards);
};
