// Folder home/rewards: what a player is given: reward bundles, the reward popup and its queue, the
// stored pending rewards, and the offers' contents and grants. Road: GlobalManager's
// ShowAndSaveRewardClaimPopup stores a bundle, then queues it.
//
// RewardQueue: GlobalManager's reward popup queue: entries shown one at a time, in arrival order,
// while the queue is open.
//
//   RewardQueue queue(&pendingStore);
//   queue.SetPresenter([&](const RewardQueue::Shown& shown, std::function<void()> onDone) {...});
//   queue.Enqueue(entry);   // shown at once when open and idle, else waits
//   queue.SetOpen(true);    // the splash sequence opens it when start-up ends
//
// States: closed (entries wait), open and idle, showing (one entry on screen; others wait).
// Open and showing are kept apart: opening the queue while an entry shows (the shop does) starts
// no second entry; the next one follows when the current entry completes. An entry completes
// when the presenter runs its onDone, once; a repeated or late onDone is ignored, so an entry
// never completes twice and never ends another's turn.
//
// When an entry is shown, each unit of a pack kind (PackCommon..PackUltimate, PackSub) and one
// for CardVipPack add progress to quest task "0" of "daily_" and then "noel_".
//
// Entries that grant on close are also kept in the PendingRewardStore from Enqueue until their
// popup grants them (Granted), and RestorePending queues those a previous run left behind.
// Additions and removals hold a lock (senders are on the main thread; the lock keeps the list
// whole if one is not).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "home/rewards/pending_reward_store.h"
#include "home/rewards/purchase_reward_item.h"

class RewardQueue {
public:
    // The entry on screen and its stored id (0 for a show-only entry).
    struct Shown {
        PurchaseRewardItem item;
        std::int64_t pendingId = 0;
    };
    // Shows the entry and runs onDone when it has finished; false when it cannot show now (the
    // entry then goes back to the front and waits for the next Drain).
    using Presenter = std::function<bool(const Shown& shown, std::function<void()> onDone)>;

    // `pending` may be null (nothing is stored then).
    explicit RewardQueue(PendingRewardStore* pending)
        : pending_(pending), self_(std::make_shared<RewardQueue*>(this)) {}
    RewardQueue(const RewardQueue&) = delete;
    RewardQueue& operator=(const RewardQueue&) = delete;

    void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

    // Appends the entry (storing it when it grants on close), then drains when open.
    void Enqueue(PurchaseRewardItem item);
    // Appends a grant-on-close entry already kept in the store as `pendingId` (stored earlier, with
    // what was spent for it), then drains when open.
    void EnqueueStored(PurchaseRewardItem item, std::int64_t pendingId);
    // Appends the entries a previous run stored and did not grant, oldest first. Call once, at
    // start, before anything is queued.
    void RestorePending();
    // Opening drains at once; closing lets the entry on screen finish but shows no next one.
    void SetOpen(bool open);
    // Shows the next entry when open, idle and a presenter is set (ClaimAllRewardPurchase);
    // without a presenter entries wait.
    void Drain();
    // The popup granted the stored entry `pendingId`: it is forgotten in the same frame.
    void Granted(std::int64_t pendingId);

    bool IsOpen() const { return open_; }
    bool IsShowing() const { return showing_.has_value(); }
    std::size_t WaitingCount() const;

private:
    struct Queued {
        PurchaseRewardItem item;
        std::int64_t pendingId = 0;
        bool counted = false;
    };
    void CountPackProgress(const RewardBundle& rewards) const;
    void Complete(std::uint64_t serial);

    PendingRewardStore* pending_;
    Presenter presenter_;
    mutable std::mutex lock_;
    std::deque<Queued> queue_;
    bool open_ = false;
    // Serial of the entry on screen.
    std::optional<std::uint64_t> showing_;
    std::uint64_t nextSerial_ = 1;
    // Completions handed to the presenter reach the queue only while it lives.
    std::shared_ptr<RewardQueue*> self_;
};
