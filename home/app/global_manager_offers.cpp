// GlobalManager: offer grants, the subscription's daily reward, the Description pass and the move
// of the older save format's flags.
#include <algorithm>
#include <utility>

#include "cards/progress/data_manager.h"
#include "cards/progress/res_data.h"
#include "home/app/global_manager.h"
#include "home/rewards/offer_events.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/time.h"
#include "services/data/data_sdk_manager.h"

namespace {

// Seconds of real time between two daily subscription checks.
constexpr float kSubscriptionCheckSeconds = 60.0f;
constexpr const char* kSubscriptionTitle = "Subscription Rewards";
// Seconds the popup of an offer's grant stays.
constexpr float kOfferPopupDelay = 2.0f;

// Two clocks are in use: the Description pass is judged by the local date, the subscription by UTC
// times.
platform::DateTime UtcNow() { return platform::Engine::Current().Clock().UtcNow(); }
platform::DateTime LocalNow() { return platform::Engine::Current().Clock().LocalNow(); }

// Null covers three cases alike: no manager, no catalogue, or an id the catalogue lacks. A
// non-null result therefore also proves that the instance exists.
const OfferCatalogue::Offer* FindOffer(EPackId id) {
    GlobalManager* manager = GlobalManager::Instance();
    if (!manager || !manager->offers) return nullptr;
    return manager->offers->Find(id);
}

}  // namespace

void GlobalManager::BuyOffer(EPackId id, std::function<void(OfferOutcome)> onDone) {
    // Holds onDone by reference and serves only the refusals below, which answer at once. It must
    // not be used after onDone has been moved into the store callback.
    auto finish = [&onDone](OfferOutcome outcome) {
        if (onDone) onDone(outcome);
    };
    GlobalManager* manager = Instance();
    const OfferCatalogue::Offer* offer = FindOffer(id);
    if (!manager || !offer) return finish(OfferOutcome::NotOnSale);
    // The first top-up bonus rewards an earlier purchase.
    if (id == EPackId::FirstTimeIAP && !ResData::IsBoughtIap()) return finish(OfferOutcome::NeedsPriorPurchase);
    if (!manager->purchases) return finish(OfferOutcome::PaymentFailed);
    manager->purchases->Buy(offer->productId, [id, onDone = std::move(onDone)](IPurchaseService::Answer answer) {
        // Starts as a failure, so an answer that is neither Confirmed nor Cancelled is reported as
        // PaymentFailed.
        OfferOutcome outcome = OfferOutcome::PaymentFailed;
        if (answer == IPurchaseService::Answer::Confirmed) {
            // Raised before onDone, so the OnOfferTaken handler has made its grant by the time the
            // caller hears Granted.
            OfferEvents::OnOfferTaken.Raise(id);
            outcome = OfferOutcome::Granted;
        } else if (answer == IPurchaseService::Answer::Cancelled) {
            outcome = OfferOutcome::Cancelled;
        }
        if (onDone) onDone(outcome);
    });
}

void GlobalManager::OnOfferTaken(EPackId id) {
    // This flag is also what lets a later BuyOffer of FirstTimeIAP through.
    ResData::SetIsBoughtIap(true);
    // Must come before the grant: DistributeDailySubRewards gives nothing unless the subscription
    // flag and its purchase time are set.
    SetPackData(id);
    if (id == EPackId::Subscription) {
        DistributeDailySubRewards();
    } else {
        DistributeRewards(id);
    }
    DataManager::SetLastTimeBuyPackSuccess(platform::Time::RealtimeSinceStartup());
}

void GlobalManager::SetPackData(EPackId id) {
    if (const OfferCatalogue::Offer* offer = FindOffer(id)) OfferRewards::SetPackData(*offer, LocalNow(), UtcNow());
}

RewardBundle GlobalManager::GetRewards(EPackId id) {
    const OfferCatalogue::Offer* offer = FindOffer(id);
    if (!offer) return {};
    // Instance() needs no check here, because FindOffer returned an offer.
    return OfferRewards::GetRewards(*offer, Instance()->combos);
}

void GlobalManager::DistributeRewards(EPackId id) {
    const OfferCatalogue::Offer* offer = FindOffer(id);
    if (!offer) return;
    const RewardBundle bundle = GetRewards(id);
    std::string cardIdSpecial;
    // The grant is saved first and the popup only displays it, so the reward does not depend on
    // the popup being shown.
    std::vector<CardPackSaved> packs = SaveDataRewards(bundle, cardIdSpecial);
    if (Instance()->ads) Instance()->ads->UpdateAdRemoveStatus();
    if (!bundle.empty()) ShowRewardClaimPopup(bundle, cardIdSpecial, std::move(packs), offer->title, kOfferPopupDelay);
}

bool GlobalManager::SubscriptionRemovesAds() const {
    const OfferCatalogue::Offer* offer = offers ? offers->Find(EPackId::Subscription) : nullptr;
    return offer && OfferRewards::GetRewards(*offer, combos).Contains(RewardType::RemoveAd);
}

void GlobalManager::ApplyRemoveAdsRight() const {
    // Works the flag out again from the rights held now instead of just clearing it, so callers
    // can use it after any single right ends.
    DataSdkManager::SetRemoveAd(OfferRewards::HoldsRemoveAds(LocalNow().Date(), UtcNow(), SubscriptionRemovesAds()));
}

// Pays the days due in one bundle and returns true only when something was due. Called right after
// a purchase by OnOfferTaken and otherwise through CheckAndClaimDailySubReward.
bool GlobalManager::DistributeDailySubRewards() {
    GlobalManager* manager = Instance();
    const std::optional<platform::DateTime> bought = ResData::SubscriptionTimeBought();
    if (!manager || !ResData::IsBoughtSubscription() || !bought) return false;

    RewardBundle bundle = GetRewards(EPackId::Subscription);
    const bool removesAds = bundle.Contains(RewardType::RemoveAd);
    // Read before ApplyRemoveAdsRight, which may change the flag; the popup needs the earlier
    // state to tell whether ads have only now gone off.
    const bool adsWereOff = DataSdkManager::IsRemoveAd();
    const platform::DateTime now = UtcNow();
    const platform::DateTime expire = ResData::SubscriptionTimeExpire();
    // At exactly the expiry time the subscription still counts as running. When it has ended, the
    // flag is cleared but the method goes on, so days still due are paid.
    const bool ended = now > expire;
    ResData::SetIsBoughtSubscription(!ended);
    // A remove-ads bought for good (or a pass still running) outlives the subscription.
    manager->ApplyRemoveAdsRight();

    const platform::DateTime lastReward = ResData::SubscriptionLastRewardTime();
    int32_t days = OfferRewards::SubscriptionDaysDue(lastReward, *bought, expire, now);
    if (days <= 0) return false;
    days = std::min(days, OfferRewards::kMaxSubscriptionDays);
    // The stamp moves on by the days paid, not to the present time. With 9 days due, 7 are paid
    // and the stamp advances 7 days.
    ResData::SetSubscriptionLastRewardTime(OfferRewards::SubscriptionGrantFrom(lastReward, *bought).AddDays(days));
    // Each amount is scaled by the days: 50 gold a day over 3 days becomes 150.
    bundle.MultiplyAll(days);
    // Remove-ads is a right, already set by ApplyRemoveAdsRight above, so it is kept out of the
    // saved grant.
    bundle.Remove(RewardType::RemoveAd);
    std::string cardIdSpecial;
    std::vector<CardPackSaved> packs = SaveDataRewards(bundle, cardIdSpecial);
    // Shown in the popup only, the first time ads go off.
    if (removesAds && !adsWereOff) bundle.Set(RewardType::RemoveAd, 1);
    if (!bundle.empty()) ShowRewardClaimPopup(bundle, cardIdSpecial, std::move(packs), kSubscriptionTitle, kOfferPopupDelay);
    if (manager->ads) manager->ads->UpdateAdRemoveStatus();
    return true;
}

bool GlobalManager::CheckAndClaimDailySubReward() {
    GlobalManager* manager = Instance();
    if (!manager) return false;
    if (!ResData::IsBoughtSubscription()) {
        // Puts the last check far in the past, so a subscription bought later is not held back by
        // the 60 s limit. At 12 s after start the difference is 100011 s.
        manager->_lastTimeCheckDistributeSubRewards = -99999.0f;
        return false;
    }
    const float now = platform::Time::RealtimeSinceStartup();
    if (now - manager->_lastTimeCheckDistributeSubRewards < kSubscriptionCheckSeconds) return false;
    // Stamped before the attempt, so a try that finds nothing due also waits 60 s.
    manager->_lastTimeCheckDistributeSubRewards = now;
    return DistributeDailySubRewards();
}

void GlobalManager::ValidDescriptionPack() {
    if (!ResData::IsBoughtDescription()) return;
    if (!OfferRewards::IsDescriptionExpired(ResData::TimeCheckDescription(), LocalNow().Date())) return;
    // Cleared before ApplyRemoveAdsRight, so that the ended pass is no longer marked as held when
    // the rights are worked out.
    ResData::SetIsBoughtDescription(false);
    ResData::SetTimeCheckDescription(0);
    // Ads come back only when no other right keeps them off.
    ApplyRemoveAdsRight();
}

void GlobalManager::TransferOldData() {
    if (ResData::IsTransferOldData()) return;
    if (legacySave) {
        // A key missing from the old file leaves the current value as it is; a stored false is
        // written over it.
        if (auto value = legacySave->GetBool("boughtVipPack")) ResData::SetIsBoughtVipPack(*value);
        if (auto value = legacySave->GetBool("boughtDescription")) ResData::SetIsBoughtDescription(*value);
        if (auto value = legacySave->GetInt("timeCheckDescription")) ResData::SetTimeCheckDescription(*value);
        if (auto value = legacySave->GetBool("boughtNoAds")) DataSdkManager::SetRemoveAd(*value);
    }
    // Set even when no old save is installed, so later starts return at the first line.
    ResData::SetIsTransferOldData(true);
}
