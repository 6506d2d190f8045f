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

#include "cards/card_pack_saved.h"
#include "home/pending_reward_store.h"
#include "home/reward_bundle.h"
#include "home/reward_dialog.h"
#include "home/reward_queue.h"
#include "platform/object.h"
#include "services/core/sdk_event.h"
#include "services/core/sdk_mono_singleton.h"

class GlobalManager : public SdkMonoSingleton<GlobalManager> {
public:
    // ---- scene data ----
    // The scene's one reward popup; every queue entry is shown in it.
    platform::Ref<RewardDialog> _rewardDialog;

    GlobalManager();
    ~GlobalManager() override;

    // ---- reward queue ----
    // Queues a bundle that the popup grants when it closes; drains when the queue is open.
    static void ShowAndSaveRewardClaimPopup(const RewardBundle& dicRewards, const std::string& title = "",
                                            float delay = 2.0f);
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

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool Present(const RewardQueue::Shown& shown, std::function<void()> onDone);

    PendingRewardStore pending_;
    RewardQueue queue_{&pending_};
};
