/*
 * Gathers the promotion facts into plain structs, lets PromoChain decide on them, and turns the
 * chosen entry into an open popup. ShowPromo drives it: gate facts first, then the subscription
 * claim, then entry facts, the pick and the opening. Entries after the remove-ads discount are
 * limited by stored cooldowns written here. The earlier ones rely on the shown flag that the popup
 * itself sets, so they need no mark.
 */
#include "home/promo/home_promo.h"

#include "cards/progress/data_manager.h"
#include "cards/progress/res_data.h"
#include "framework/dialog/dialog_manager.h"
#include "home/combo/combo_dialog.h"
#include "home/combo/combo_manager.h"
#include "home/combo/daily_combo_selector.h"
#include "home/app/global_manager.h"
#include "home/promo/box_special.h"
#include "home/promo/gem_sale.h"
#include "home/promo/promo_services.h"
#include "home/promo/remove_ad_discount.h"
#include "home/promo/show_cooldown.h"
#include "home/promo/starter_pack.h"
#include "home/promo/ur_card_reward.h"
#include "home/promo/vip_pack.h"
#include "home/hud/time_notify.h"
#include "platform/prefs.h"
#include "platform/time.h"
#include "services/data/data_sdk_manager.h"

namespace HomePromo {

using PromoChain::Entry;
using _Games::KorScripts::Combo::DailyComboSelector;

// Copies the values at one moment so that the gate works on a fixed snapshot. DataManager must
// already exist, because its instance is used without a check.
PromoChain::GateFacts ReadGateFacts() {
    const DataManager* data = DataManager::Instance();
    PromoChain::GateFacts f;
    f.isShowDialogPvp = data->IsShowDialogPVP();
    f.tutorialOpenUnpackCard = data->TutorialOpenUnpackCard();
    f.showTutCollection = data->ShowTutCollection();
    f.showTutGacha = data->ShowTutGacha();
    f.showTutShopFreePack = data->ShowTutShopFreePack();
    f.packsObtained = ResData::NumPackCardBuySuccess();
    f.secondsSinceStart = platform::Time::RealtimeSinceStartup();
    f.lastTimeBuyPackSuccess = DataManager::LastTimeBuyPackSuccessThisRun();
    f.canShowHomePack = data->IsCanShowHomePack();
    return f;
}

// Read only after the gate has opened. Fields that are not set here keep their defaults, which is
// how an absent combo manager or purchase track drops out of the pick.
PromoChain::EntryFacts ReadEntryFacts() {
    const DataManager* data = DataManager::Instance();
    PromoChain::EntryFacts f;
    f.countCardBought = data->CountCardBought();
    f.plays = data->CountPlayMiniGame();
    f.adInterstitial = DataSdkManager::UserData::AdInterstitial();
    f.heldStarterPack = ResData::IsBoughtStarterPack();
    f.heldBoxSpecial = ResData::IsBoughtBoxSpecial();
    f.heldVipPack = ResData::IsBoughtVipPackNew();
    f.heldGemSale = ResData::IsBoughtGemSale();
    f.shownStarterPack = ResData::GetPackShow(EPackId::StarterPack);
    // Either id counts as shown, so a player who saw one variant is not offered the other as new.
    // The VIP pack line below follows the same rule.
    f.shownBoxSpecial = ResData::GetPackShow(EPackId::BoxSpecial) || ResData::GetPackShow(EPackId::BoxSpecialNew);
    f.shownVipPack = ResData::GetPackShow(EPackId::VipPack2) || ResData::GetPackShow(EPackId::VipPack3);
    f.shownGemSale = ResData::GetPackShow(EPackId::GemSale);
    f.shownRemoveAdDiscount = ResData::GetPackShow(EPackId::RemoveAdDiscount);
    // Without a stored target time the countdown has never begun, so the window is not over and
    // DoneNotify is not asked.
    f.gemSaleWindowOver = platform::Prefs::HasKey(TimeNotify::TargetKey(ENotifyType::GemSale)) &&
                          TimeNotify::DoneNotify(ENotifyType::GemSale);
    if (const ComboManager* combos = ComboManager::Find()) f.comboShowDialog = combos->ShowDialog();
    f.comboCooldownOver = DailyComboSelector::CanShowAgainAfterCooldown();
    if (const IFirstPurchaseTrack* track = PromoServices::FirstPurchase()) {
        f.firstIapAvailable = true;
        f.firstIapBought = track->IsBuyFirstIAP();
        f.firstIapUnfinished = track->HasBoughtButNotFinished();
        f.firstIapCollectable = track->CanCollectNow();
    }
    // Each key and length read here must stay paired with the key that Open marks, or the cooldown
    // would never take effect.
    f.firstIapCooldownOver =
        ShowCooldown::CanShowAfterCooldown(PromoChain::kFirstIapShowKey, PromoChain::kFirstIapShowMinutes);
    f.specialPackCooldownOver =
        ShowCooldown::CanShowAfterCooldown(PromoChain::kSpecialPackShowKey, PromoChain::kSpecialPackShowMinutes);
    f.ultimateCooldownOver =
        ShowCooldown::CanShowAfterCooldown(PromoChain::kUltimateShowKey, PromoChain::kUltimateShowMinutes);
    f.urPack = data->URPack();
    return f;
}

namespace {

// Opens the entry's popup with its cooldown mark; false when nothing opened.
bool Open(Entry entry) {
    using Tolm::DialogManager;
    switch (entry) {
        case Entry::None: return false;
        case Entry::StarterPack: return DialogManager::Show<StarterPack>() != nullptr;
        case Entry::BoxSpecial: return DialogManager::Show<BoxSpecial>() != nullptr;
        case Entry::VipPack: return DialogManager::Show<VipPack>() != nullptr;
        case Entry::GemSale: return DialogManager::Show<GemSale>() != nullptr;
        case Entry::RemoveAdDiscount: return DialogManager::Show<RemoveAdDiscount>() != nullptr;
        case Entry::DailyCombo:
            // The cooldown is marked only after the dialog has opened, so a failed opening can be
            // tried again on the next visit. The first-purchase and repeated special box cases
            // keep the same order.
            if (!DialogManager::Show<ComboDialog>()) return false;
            DailyComboSelector::MarkShowTime();
            return true;
        case Entry::FirstPurchase:
            if (!PromoServices::ShowFirstPurchaseDialog()) return false;
            ShowCooldown::MarkShowTime(PromoChain::kFirstIapShowKey);
            return true;
        case Entry::BoxSpecialAgain:
            if (!DialogManager::Show<BoxSpecial>()) return false;
            ShowCooldown::MarkShowTime(PromoChain::kSpecialPackShowKey);
            return true;
        case Entry::UltimateCard:
            // Here the mark comes first, so the eight minutes start even when the dialog does not
            // open.
            ShowCooldown::MarkShowTime(PromoChain::kUltimateShowKey);
            return DialogManager::Show<URCardReward>() != nullptr;
    }
    return false;
}

}  // namespace

Entry ShowPromo() {
    if (!Tolm::DialogManager::Instance()) return Entry::None;
    switch (PromoChain::Gate(ReadGateFacts())) {
        case PromoChain::GateOutcome::Open: break;
        // Clearing the time makes the pause cost one visit. With an offer taken at 100 s, a visit
        // at 110 s stops here, and one at 115 s no longer finds a time to wait for.
        case PromoChain::GateOutcome::GrantPause: DataManager::ClearLastTimeBuyPackSuccess(); return Entry::None;
        case PromoChain::GateOutcome::NotReady:
        case PromoChain::GateOutcome::Paced: return Entry::None;
    }
    // A claimed reward uses up the visit, and the pacing count stays untouched because no offer
    // was opened.
    if (GlobalManager::CheckAndClaimDailySubReward()) return Entry::None;
    const Entry entry = PromoChain::Pick(ReadEntryFacts());
    // Covers both an empty pick and a popup that failed to open, so the pacing below counts only
    // offers that really appeared.
    if (!Open(entry)) return Entry::None;
    DataManager::Instance()->UpdateShowHomePackValue();
    return entry;
}

}  // namespace HomePromo
