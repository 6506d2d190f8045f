// The offer popups' own steps: their content tiles, the discount's countdown and the first
// top-up reward.
#include <string>

#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "cards/progress/res_data.h"
#include "home/app/global_manager.h"
#include "home/promo/first_time_top_up.h"
#include "home/promo/promo_services.h"
#include "home/promo/remove_ad_discount.h"
#include "home/promo/starter_pack.h"
#include "home/promo/vip_pack.h"
#include "platform/log.h"

void StarterPack::SetupItem() {
    // Without an offer the tiles are left untouched.
    if (Offer()) FillTiles(PromoOffers::StarterPackTiles(*Offer()));
}

void VipPack::SetupItem() {
    if (Offer()) FillTiles(PromoOffers::VipPackTiles(*Offer()));
}

void RemoveAdDiscount::RemapReferences(const platform::CloneMap& map) {
    BasePromo::RemapReferences(map);
    // After cloning, the reference has to point at the clone's own countdown instead of the
    // template's.
    map.Remap(_timeNotify);
}

void RemoveAdDiscount::Show(Action onShow) {
    BasePromo::Show(std::move(onShow));
    // Runs on each showing, after the base has shown the popup, so the countdown is brought up to
    // date when it reopens.
    if (_timeNotify) _timeNotify->RefreshNotify();
}

void RemoveAdDiscount::SetupItem() {
    if (Offer()) FillTiles(PromoOffers::RemoveAdDiscountTiles(*Offer()));
    // The countdown is set up even when there is no offer to fill the tiles from.
    if (_timeNotify) _timeNotify->InitNotify();
}

void FirstTimeTopUp::RemapReferences(const platform::CloneMap& map) {
    BasePromo::RemapReferences(map);
    map.Remap(_txtDescription);
    map.Remap(_txtBuy);
}

void FirstTimeTopUp::Show(Action onShow) {
    BasePromo::Show(std::move(onShow));
    // Read anew on each showing, so a popup first seen as a way to the shop offers the claim once
    // a purchase has been made.
    const bool toppedUp = ResData::IsBoughtIap();
    if (_txtDescription) _txtDescription->SetText(toppedUp ? kClaimedDescription : kDescription);
    if (_txtBuy) _txtBuy->SetText(toppedUp ? kCaptionClaim : kCaptionTopUp);
}

void FirstTimeTopUp::OnBuyPack() {
    // Tests the same flag that chose the caption in Show. A player who has already paid for
    // something goes straight to the reward, with no new purchase.
    if (ResData::IsBoughtIap()) {
        OnBuyPackSuccess();
        return;
    }
    // The reward is for a first purchase: the way to one is the shop.
    Hide();
    PromoServices::OpenShop();
}

void FirstTimeTopUp::OnBuyPackSuccess() {
    // A reward already taken just closes the popup, so the card is not given twice.
    if (ResData::IsBoughtRewardFirstIAP()) return Hide();
    CardDataManager* cards = DataManager::Instance()->cardData;
    CardDataManager::CardPtr card;
    // The lookup needs both the card manager and its unlock table. If either is missing, card
    // stays null and the next check leaves, which also means that cards is not null below it.
    if (cards && cards->rateUnlockCardSoExcel)
        card = cards->GetCardDataByID(std::to_string(cards->rateUnlockCardSoExcel->cardFirstIAP.IDCard));
    if (!card) {
        platform::Log::Error("FirstTimeTopUp: the first top-up card is not in the catalogue");
        return Hide();
    }
    cards->AddCardUnlock(card);
    GlobalManager::ShowRewardClaimPopup({{RewardType::CardSubscription, 1}}, card->ID, {}, "", 2.0f);
    // The base's success step comes last, so the early returns above skip it when no card was
    // given.
    BasePromo::OnBuyPackSuccess();
}
