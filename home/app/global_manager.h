// Folder home/app: the app-level managers and the outside services as home sees them: GlobalManager (the
// reward queue, interstitial pacing, offer grants, the ads road GlobalManager::Ads()), the ads
// adapters (KitAds, NoAds), purchases and the daily reminder. Road: start-up installs them
// (home/startup).
//
// GlobalManager: the app-level manager, a kit singleton kept across scene loads (the first one
// wins; a later copy removes itself). It holds the reward popup queue, the interstitial pacing
// and the grants of taken offers; every operation is static and does nothing while there is no
// instance (a bundle queued then is dropped).
//
//   GlobalManager::ShowAndSaveRewardClaimPopup({{RewardType::Gold, 50}}, "Day 3");  // grants on close
//   auto packs = GlobalManager::SaveDataRewards(bundle, special);                  // grant now...
//   GlobalManager::ShowRewardClaimPopup(bundle, special, packs, title, 2);         // ...then show
//   GlobalManager::SetCanShowRewardPurchase(true);  // the splash opens the queue when it ends
//
// Creation (Awake), in this order: the singleton base; target frame rate 60; the reward queue,
// closed, with the entries a previous run left ungranted; the subscription check time -99999 and
// the one-time move of old flags; both ad times -99999 and the ad-event handlers. Activation
// (OnEnable): the Description pass expires when it has run out.
//
// Sources: global_manager.cpp (life cycle, reward queue), global_manager_pacing.cpp
// (interstitial pacing and ad notices), global_manager_offers.cpp (offer grants, subscription).
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/packs/card_pack_saved.h"
#include "cards/progress/e_pack_id.h"
#include "home/app/i_game_ads.h"
#include "home/app/i_legacy_save.h"
#include "home/app/i_purchase_service.h"
#include "home/rewards/offer_catalogue.h"
#include "home/rewards/offer_rewards.h"
#include "home/rewards/pending_reward_store.h"
#include "home/rewards/reward_bundle.h"
#include "home/rewards/reward_dialog.h"
#include "home/rewards/reward_queue.h"
#include "platform/object.h"
#include "services/core/sdk_event.h"
#include "services/data/ad_enums.h"
#include "services/core/sdk_mono_singleton.h"

class GlobalManager : public SdkMonoSingleton<GlobalManager> {
public:
    // ---- scene data ----
    // The scene's one reward popup; every queue entry is shown in it.
    platform::Ref<RewardDialog> _rewardDialog;
    // What the offers sell; none: nothing is on sale.
    std::shared_ptr<const OfferCatalogue> offers;
    // The store; none: every purchase fails.
    IPurchaseService* purchases = nullptr;
    // The ads facade; none: interstitials are skipped and nothing hears of remove-ads changes.
    // Home features reach it through Ads().
    IGameAds* ads = nullptr;
    // The older save format's file; none: there is nothing to move.
    ILegacySave* legacySave = nullptr;
    // The daily combos sold as offers (Combo1..Combo10); none: a combo offer grants nothing.
    OfferRewards::ComboLookup combos;

    // How a buy ended.
    enum class OfferOutcome { Granted, PaymentFailed, Cancelled, NeedsPriorPurchase, NotOnSale };

    GlobalManager();
    ~GlobalManager() override;

    // The installed ads facade, else a stand-in that shows nothing (a rewarded ad ends NoMediation).
    static IGameAds& Ads();

    // ---- reward queue ----
    // Queues a bundle that the popup grants when it closes; drains when the queue is open.
    static void ShowAndSaveRewardClaimPopup(const RewardBundle& dicRewards, const std::string& title = "",
                                            float delay = 2.0f);
    // Stores a bundle the popup grants when it closes, without showing it yet (an animation runs
    // first): it is owed from this commit on, and a restart queues it. Returns its stored id, which
    // ShowSavedRewardClaimPopup queues later; 0 without a manager (nothing stored).
    static std::int64_t SaveRewardClaimForLater(const RewardBundle& dicRewards, const std::string& title = "",
                                                float delay = 2.0f);
    static void ShowSavedRewardClaimPopup(std::int64_t pendingId, const RewardBundle& dicRewards,
                                          const std::string& title = "", float delay = 2.0f);
    // Queues a bundle its sender already granted (with its special card and rolled packs).
    static void ShowRewardClaimPopup(const RewardBundle& dicRewards, const std::string& idCardSpecial,
                                     std::vector<CardPackSaved> cardPackSavedList, const std::string& title = "",
                                     float delay = 2.0f);
    // Grants a bundle now (RewardGrant::SaveDataRewards on the scene's card catalogue).
    static std::vector<CardPackSaved> SaveDataRewards(const RewardBundle& dicRewards, std::string& cardIdSpecial);
    // Opens (and drains) or closes the queue.
    static void SetCanShowRewardPurchase(bool open);
    // Drains the queue.
    static void StartClaimRewardPurchase();
    // Shows the next entry when the queue is open and nothing is on screen.
    void ClaimAllRewardPurchase();
    // The popup to show entries in (a scene that loads later links its own).
    void SetRewardDialog(RewardDialog* dialog);
    RewardQueue& Queue() { return queue_; }

    // ---- interstitial pacing and ad notices (global_manager_pacing.cpp) ----
    // Gold paid for an interstitial that was shown.
    static constexpr int32_t kInterstitialGold = 5;
    // Seconds between the ad-break card and the ad.
    static constexpr float kAdBreakDelay = 1.1f;
    // The paced interstitial a screen asks for at `placement`: the pacing rules
    // (InterstitialPacing), then the ads facade with the ad-break card; `onDone` runs exactly once,
    // at once when skipped, else after the ad. A shown ad pays kInterstitialGold.
    static void ShowInterstitial(const std::string& placement, std::function<void()> onDone = {});
    // The toast of a rewarded ad that gave nothing.
    static void ShowNotiRewardAd(Vexlo::Data::AdShowStatus status);
    // Its text for a status.
    static std::string RewardAdNotice(Vexlo::Data::AdShowStatus status);
    // The ad-event handlers: the times the interval rule reads (real seconds since start-up).
    void OnIntersAdDisplayedEvent();
    void OnRewardDisplayCompletedEvent(Vexlo::Data::AdShowStatus status, bool isRewardEarned);
    float LastIntersDisplayedTime() const { return _lastIntersDisplayedTime; }
    float LastRewardDisplayedTime() const { return _lastRewardDisplayedTime; }
    // 90 for a display refresh (rounded half to even) of 90 to 119 Hz, else 60.
    static int TargetFPS(double refreshRateHz);
    // System memory below 2800 MB; computed once per run.
    static bool IsLowConfig();

    // ---- offers (global_manager_offers.cpp) ----
    // The buy action of every offer popup, tile and card: buys the offer's product through the
    // store and, only on a confirmed answer, raises OfferEvents::OnOfferTaken (on which the offer
    // is granted) before `onDone` runs. The first top-up bonus needs an earlier purchase and is
    // refused without one; an offer the catalogue lacks is not on sale.
    static void BuyOffer(EPackId id, std::function<void(OfferOutcome)> onDone = {});
    // The held flags of a taken offer.
    static void SetPackData(EPackId id);
    // The offer's contents as a bundle (empty for an offer not on sale).
    static RewardBundle GetRewards(EPackId id);
    // Grants the offer's contents at once and queues its show-only popup (titled by the offer).
    static void DistributeRewards(EPackId id);
    // The subscription's daily grant, tried at most once per 60 s of real time.
    static bool CheckAndClaimDailySubReward();
    // The subscription's daily grant: the whole days since the last grant (at most seven).
    static bool DistributeDailySubRewards();
    // Ends the Description pass once it has run out.
    void ValidDescriptionPack();
    // Moves the older save format's flags once.
    void TransferOldData();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // Grant for a taken offer (the OnOfferTaken handler).
    void OnOfferTaken(EPackId id);
    // Whether the subscription's contents remove ads.
    bool SubscriptionRemovesAds() const;
    // Sets the kit's remove-ads flag to the right the player holds now.
    void ApplyRemoveAdsRight() const;
    void SubscribeAdEvents();
    void UnsubscribeAdEvents();

    bool Present(const RewardQueue::Shown& shown, std::function<void()> onDone);

    PendingRewardStore pending_;
    RewardQueue queue_{&pending_};
    SdkEvent<EPackId>::Token offerToken_ = 0;
    float _lastTimeCheckDistributeSubRewards = -99999.0f;
    float _lastIntersDisplayedTime = -99999.0f;
    float _lastRewardDisplayedTime = -99999.0f;
    std::uint64_t intersDisplayedToken_ = 0;
    std::uint64_t rewardCompletedToken_ = 0;
    static inline std::optional<bool> _isLowConfig;
};
