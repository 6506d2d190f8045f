/*
 * Runs jobs one by one on a single thread, fed by a queue of ready jobs and a list of jobs waiting
 * for a manual clock. Advancing the clock moves due jobs from the list to the queue, and the loop
 * takes them from there. One mutex guards both, and it is released while a job runs.
 */
#include "platform/services/internal/service_worker.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/log.h"

namespace platform::internal {

ServiceWorker::ServiceWorker(std::string name) : name_(std::move(name)), thread_([this] { Loop(); }) {}

ServiceWorker::~ServiceWorker() { Shutdown(); }

void ServiceWorker::Schedule(std::optional<double> delay, std::function<void()> job) {
    std::lock_guard lock(mutex_);
    if (stopped_ || !delay || !job) return;
    if (*delay <= 0) {
        Post(std::move(job));
        return;
    }
    waiting_.push_back(Pending{now_ + *delay, std::move(job)});
}

void ServiceWorker::AdvanceTime(double seconds) {
    std::lock_guard lock(mutex_);
    if (seconds > 0) now_ += seconds;
    // Sorting puts due jobs first and keeps the scheduling order for equal times. A job scheduled
    // at 5 with delay 2 is due at 7: it stays at 6 and goes at exactly 7.
    std::stable_sort(waiting_.begin(), waiting_.end(),
                     [](const Pending& a, const Pending& b) { return a.dueAt < b.dueAt; });
    auto firstLater =
        std::find_if(waiting_.begin(), waiting_.end(), [this](const Pending& p) { return p.dueAt > now_; });
    for (auto it = waiting_.begin(); it != firstLater; ++it) Post(std::move(it->job));
    waiting_.erase(waiting_.begin(), firstLater);
}

void ServiceWorker::WaitIdle() {
    std::unique_lock lock(mutex_);
    // running_ covers the last job, which has left the queue but not finished. Jobs still waiting
    // for the clock do not count, and a job calling this would wait for itself.
    idle_.wait(lock, [this] { return stopped_ || (jobs_.empty() && !running_); });
}

void ServiceWorker::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        jobs_.clear();
        waiting_.clear();
    }
    wake_.notify_all();
    idle_.notify_all();
    // A thread cannot join itself, and a repeated call finds nothing left to join.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void ServiceWorker::Post(std::function<void()> job) {
    if (stopped_) return;
    jobs_.push_back(std::move(job));
    wake_.notify_one();
}

void ServiceWorker::Loop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopped_ || !jobs_.empty(); });
        if (stopped_) break;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        running_ = true;
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            Log::Error(name_ + ": a completion threw");
            Log::Exception(e);
        } catch (...) {
            Log::Error(name_ + ": a completion threw a non-standard exception");
        }
        lock.lock();
        running_ = false;
        // Checked under the lock again, since the job may have scheduled more work.
        if (jobs_.empty()) idle_.notify_all();
    }
    running_ = false;
    idle_.notify_all();
}

} // namespace platform::internal
