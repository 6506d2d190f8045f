/*
 * Each entry goes through Drain, which takes the front one, counts its pack progress once and
 * hands it to the presenter. The callback given to the presenter carries that turn's serial to
 * Complete, which frees the screen and drains again. lock_ guards the deque, while open_ and
 * showing_ change outside it.
 */
#include "home/rewards/reward_queue.h"

#include <utility>

#include "cards/progress/const.h"
#include "cards/progress/data_manager.h"

void RewardQueue::Enqueue(PurchaseRewardItem item) {
    Queued queued{std::move(item), 0, false};
    if (!queued.item.isSavedData && pending_) {
        queued.pendingId = pending_->Add(queued.item.rewardList, queued.item.title, queued.item.delay);
    }
    {
        std::lock_guard<std::mutex> guard(lock_);
        queue_.push_back(std::move(queued));
    }
    // Drain locks the same non-recursive mutex, so it runs after the guard's scope has closed;
    // inside it the thread would block on itself.
    Drain();
}

void RewardQueue::EnqueueStored(PurchaseRewardItem item, std::int64_t pendingId) {
    item.isSavedData = false;
    {
        std::lock_guard<std::mutex> guard(lock_);
        queue_.push_back(Queued{std::move(item), pendingId, false});
    }
    Drain();
}

void RewardQueue::RestorePending() {
    if (!pending_) return;
    std::lock_guard<std::mutex> guard(lock_);
    for (PendingRewardStore::Entry& entry : pending_->Load()) {
        PurchaseRewardItem item;
        item.isSavedData = false;
        item.rewardList = std::move(entry.rewards);
        item.title = std::move(entry.title);
        item.delay = entry.delay;
        // The stored counted flag comes along, so an entry counted in an earlier run adds no
        // progress again. Nothing is drained here; restored entries wait for the next Drain.
        queue_.push_back(Queued{std::move(item), entry.id, entry.counted});
    }
}

void RewardQueue::SetOpen(bool open) {
    open_ = open;
    if (open) Drain();
}

std::size_t RewardQueue::WaitingCount() const {
    std::lock_guard<std::mutex> guard(lock_);
    return queue_.size();
}

void RewardQueue::Drain() {
    if (!open_ || showing_ || !presenter_) return;
    Queued next;
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (queue_.empty()) return;
        next = std::move(queue_.front());
        queue_.pop_front();
    }
    const std::uint64_t serial = nextSerial_++;
    // Set before the presenter runs, so an onDone called from inside it already finds its serial.
    showing_ = serial;
    if (!next.counted) {
        CountPackProgress(next.item.rewardList);
        next.counted = true;
        if (next.pendingId != 0 && pending_) pending_->MarkCounted(next.pendingId);
    }
    // The item is copied because a refusal puts `next` back in the queue.
    Shown shown{next.item, next.pendingId};
    std::weak_ptr<RewardQueue*> self = self_;
    const bool accepted = presenter_(shown, [self, serial] {
        if (std::shared_ptr<RewardQueue*> queue = self.lock()) (*queue)->Complete(serial);
    });
    // If onDone already ran inside the presenter, the serial no longer matches and the entry is
    // not queued again.
    if (!accepted && showing_ == serial) {
        showing_.reset();
        std::lock_guard<std::mutex> guard(lock_);
        queue_.push_front(std::move(next));
    }
}

void RewardQueue::Complete(std::uint64_t serial) {
    if (showing_ != serial) return;  // a repeated or late completion
    showing_.reset();
    Drain();
}

void RewardQueue::Granted(std::int64_t pendingId) {
    if (pendingId != 0 && pending_) pending_->Remove(pendingId);
}

void RewardQueue::CountPackProgress(const RewardBundle& rewards) const {
    if (rewards.empty()) return;
    DataManager* data = DataManager::Instance();
    auto count = [data] {
        data->SetEventTaskProgress(Const::Event::Task_Unpack, Const::Event::Daily);
        data->SetEventTaskProgress(Const::Event::Task_Unpack, Const::Event::Noel);
    };
    for (const auto& [type, amount] : rewards) {
        if (type == RewardType::CardVipPack) {
            count();
        } else if (RewardKinds::PackRarity(type) || type == RewardType::PackSub) {
            // PackRare with amount 3 counts three times, CardVipPack with amount 3 once.
            for (int32_t i = 0; i < amount; ++i) count();
        }
    }
}
