/*
 * Keeps the app-level reward flow on one singleton. The static calls look up the instance, wrap a
 * bundle in a PurchaseRewardItem and put it in the queue, which calls back into Present to show an
 * entry in the scene's RewardDialog. An entry takes one of two roads: already granted and only
 * shown, or granted by the popup and then reported back to the queue. Awake must close the queue
 * and restore old entries before SetCanShowRewardPurchase opens it. OnDestroy undoes the event
 * subscriptions that Awake made.
 */
#include "home/app/global_manager.h"

#include <utility>

#include "cards/progress/data_manager.h"
#include "home/app/no_ads.h"
#include "home/rewards/offer_events.h"
#include "home/rewards/reward_grant.h"
#include "platform/time.h"

IGameAds& GlobalManager::Ads() {
    static NoAds none;
    GlobalManager* manager = Instance();
    return manager && manager->ads ? *manager->ads : none;
}

GlobalManager::GlobalManager() {
    // Capturing this is sound because queue_ is a member and its presenter goes away with the
    // manager.
    queue_.SetPresenter([this](const RewardQueue::Shown& shown, std::function<void()> onDone) {
        return Present(shown, std::move(onDone));
    });
}

GlobalManager::~GlobalManager() = default;

void GlobalManager::Awake() {
    SdkMonoSingleton::Awake();
    if (!IsInstance()) return;  // a duplicate on its way out
    platform::Time::SetTargetFrameRate(60);
    // Closed before the restore, so entries left by an earlier run wait for
    // SetCanShowRewardPurchase(true).
    queue_.SetOpen(false);
    queue_.RestorePending();
    _lastTimeCheckDistributeSubRewards = -99999.0f;
    // Runs ahead of OnEnable, whose ValidDescriptionPack reads the Description flag and time that
    // this may bring over.
    TransferOldData();
    offerToken_ = OfferEvents::OnOfferTaken.Subscribe([this](EPackId id) { OnOfferTaken(id); });
    SubscribeAdEvents();
}

void GlobalManager::OnEnable() {
    if (IsInstance()) ValidDescriptionPack();
}

void GlobalManager::OnDestroy() {
    // A duplicate leaves Awake before subscribing, so its token is still 0 and there is nothing to
    // undo.
    if (offerToken_ != 0) OfferEvents::OnOfferTaken.Unsubscribe(offerToken_);
    UnsubscribeAdEvents();
}

// ---- reward queue ----

void GlobalManager::ShowAndSaveRewardClaimPopup(const RewardBundle& dicRewards, const std::string& title,
                                                float delay) {
    GlobalManager* manager = Instance();
    if (!manager) return;
    PurchaseRewardItem item;
    // False means the contents are still owed: Present then picks the popup call that also grants
    // them.
    item.isSavedData = false;
    item.rewardList = dicRewards;
    item.title = title;
    item.delay = delay;
    manager->queue_.Enqueue(std::move(item));
}

std::int64_t GlobalManager::SaveRewardClaimForLater(const RewardBundle& dicRewards, const std::string& title,
                                                    float delay) {
    GlobalManager* manager = Instance();
    if (!manager) return 0;
    return manager->pending_.Add(dicRewards, title, delay);
}

void GlobalManager::ShowSavedRewardClaimPopup(std::int64_t pendingId, const RewardBundle& dicRewards,
                                              const std::string& title, float delay) {
    GlobalManager* manager = Instance();
    // Id 0 is what SaveRewardClaimForLater returns when nothing was stored, so there is no entry
    // to queue.
    if (!manager || pendingId == 0) return;
    PurchaseRewardItem item;
    item.isSavedData = false;
    item.rewardList = dicRewards;
    item.title = title;
    item.delay = delay;
    manager->queue_.EnqueueStored(std::move(item), pendingId);
}

void GlobalManager::ShowRewardClaimPopup(const RewardBundle& dicRewards, const std::string& idCardSpecial,
                                         std::vector<CardPackSaved> cardPackSavedList, const std::string& title,
                                         float delay) {
    GlobalManager* manager = Instance();
    if (!manager) return;
    PurchaseRewardItem item;
    // True means the sender has already granted the bundle, so Present only shows it and nothing
    // is paid twice.
    item.isSavedData = true;
    item.rewardList = dicRewards;
    item.idCardSpecial = idCardSpecial;
    item.cardPackSavedList = std::move(cardPackSavedList);
    item.title = title;
    item.delay = delay;
    manager->queue_.Enqueue(std::move(item));
}

// Works without a GlobalManager instance, since it only needs the card catalogue. cardIdSpecial is
// an output to hand on to ShowRewardClaimPopup with the returned packs.
std::vector<CardPackSaved> GlobalManager::SaveDataRewards(const RewardBundle& dicRewards, std::string& cardIdSpecial) {
    CardDataManager* cards = DataManager::Instance()->cardData;
    if (!cards) throw std::logic_error("GlobalManager::SaveDataRewards: the player progress store has no card catalogue");
    return RewardGrant::SaveDataRewards(dicRewards, cardIdSpecial, *cards);
}

void GlobalManager::SetCanShowRewardPurchase(bool open) {
    if (GlobalManager* manager = Instance()) manager->queue_.SetOpen(open);
}

void GlobalManager::StartClaimRewardPurchase() {
    if (GlobalManager* manager = Instance()) manager->ClaimAllRewardPurchase();
}

void GlobalManager::ClaimAllRewardPurchase() { queue_.Drain(); }

void GlobalManager::SetRewardDialog(RewardDialog* dialog) {
    // Set before draining, because Drain can reach Present, which reads this reference.
    _rewardDialog = dialog;
    queue_.Drain();
}

bool GlobalManager::Present(const RewardQueue::Shown& shown, std::function<void()> onDone) {
    RewardDialog* dialog = _rewardDialog.Get();
    // False tells the queue that nothing was shown; onDone has not been moved or run at this
    // point.
    if (!dialog || !dialog->CanShow()) return false;
    const PurchaseRewardItem& item = shown.item;
    if (item.isSavedData) {
        dialog->ShowClaim(item.rewardList, item.idCardSpecial, item.cardPackSavedList, item.title, std::move(onDone),
                          item.delay);
    } else {
        // Copied out because the callback runs later, when the shown reference may no longer be
        // valid.
        const std::int64_t pendingId = shown.pendingId;
        platform::Ref<GlobalManager> self(this);
        dialog->ShowClaimAndSaveData(item.rewardList, item.title, std::move(onDone), item.delay, [self, pendingId] {
            if (self) self->queue_.Granted(pendingId);
        });
    }
    return true;
}
