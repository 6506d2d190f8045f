/*
 * Decides from the given facts alone, without reading or changing any store, so the caller must do
 * the clearing and marking that a result calls for.
 */
#include "home/promo/promo_chain.h"

namespace PromoChain {

GateOutcome Gate(const GateFacts& f) {
    const bool tutorialsDone = f.showTutCollection != 0 && f.showTutGacha != 0 && f.showTutShopFreePack != 0;
    // Twelve packs replace only the three hub tutorials; the first two conditions hold for
    // everyone.
    if (f.isShowDialogPvp == 0 || f.tutorialOpenUnpackCard == 0 || !(tutorialsDone || f.packsObtained >= 12))
        return GateOutcome::NotReady;
    if (f.lastTimeBuyPackSuccess) {
        const float since = f.secondsSinceStart - *f.lastTimeBuyPackSuccess;
        // An offer taken at 100 s pauses at 129 s but not at 130 s. A time later than now gives a
        // negative difference and is ignored.
        if (since >= 0 && since < kGrantPauseSeconds) return GateOutcome::GrantPause;
    }
    if (!f.canShowHomePack) return GateOutcome::Paced;
    return GateOutcome::Open;
}

Entry Pick(const EntryFacts& f) {
    const bool noVipNorBox = !f.heldBoxSpecial && !f.heldVipPack;
    if (f.countCardBought >= 3 && !f.heldStarterPack && !f.shownStarterPack) return Entry::StarterPack;
    if (f.countCardBought >= 7 && noVipNorBox && !f.shownBoxSpecial) return Entry::BoxSpecial;
    if (f.countCardBought >= 10 && !f.heldVipPack && !f.shownVipPack) return Entry::VipPack;
    if (f.countCardBought >= 12 && !f.heldGemSale && !f.shownGemSale && !f.gemSaleWindowOver) return Entry::GemSale;
    if (f.adInterstitial >= 1 && !f.shownRemoveAdDiscount) return Entry::RemoveAdDiscount;
    if (f.comboShowDialog && f.comboCooldownOver) return Entry::DailyCombo;
    // Once bought, the track returns only while it is unfinished and has something to collect.
    const bool trackOffers = !f.firstIapBought || (f.firstIapUnfinished && f.firstIapCollectable);
    if (f.firstIapAvailable && trackOffers && f.plays >= 3 && f.firstIapCooldownOver) return Entry::FirstPurchase;
    if (noVipNorBox && f.specialPackCooldownOver && f.plays >= 3) return Entry::BoxSpecialAgain;
    if (f.ultimateCooldownOver && f.urPack == 0) return Entry::UltimateCard;
    return Entry::None;
}

}  // namespace PromoChain
