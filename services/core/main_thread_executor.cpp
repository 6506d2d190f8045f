#include "services/core/main_thread_executor.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <vector>

#include "services/utils/sdk_logger.h"

namespace {

struct Entry {
    MainThreadExecutor::Action action;
    std::optional<platform::Ref<platform::Object>> target;  // set: skipped once the target is gone
};

// Made once, before first use, and kept for the whole process (never destroyed, so producers
// on other threads can still queue while the process ends).
struct Queue {
    std::mutex mutex;
    std::vector<Entry> entries;
    std::atomic<bool> empty{true};
};

Queue& TheQueue() {
    static Queue* queue = new Queue();
    return *queue;
}

void Push(Entry entry) {
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.entries.push_back(std::move(entry));
    queue.empty.store(false, std::memory_order_release);
}

SdkEngineReset& QueueReset() {
    static SdkEngineReset reset([] {
        Queue& queue = TheQueue();
        std::lock_guard lock(queue.mutex);
        queue.entries.clear();
        queue.empty.store(true, std::memory_order_release);
    });
    return reset;
}

} // namespace

void MainThreadExecutor::Execute(Action action) {
    if (!action) return;
    Push(Entry{std::move(action), std::nullopt});
}

void MainThreadExecutor::Execute(platform::Ref<platform::Object> target, Action action) {
    if (!action) return;
    Push(Entry{std::move(action), std::move(target)});
}

void MainThreadExecutor::Invoke(std::shared_ptr<SdkEvent<>> event) {
    if (!event) return;
    Push(Entry{[event = std::move(event)] { event->Raise(); }, std::nullopt});
}

std::size_t MainThreadExecutor::PendingCount() {
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    return queue.entries.size();
}

void MainThreadExecutor::Awake() {
    SdkMonoSingleton::Awake();
    QueueReset().Arm();
}

void MainThreadExecutor::Update() {
    // A duplicate is on its way out; only the instance drains, so a batch never runs twice.
    if (!IsInstance()) return;
    Drain();
}

void MainThreadExecutor::Drain() {
    Queue& queue = TheQueue();
    // A stale "empty" only delays an action to the next frame.
    if (queue.empty.load(std::memory_order_acquire)) return;
    std::vector<Entry> batch;
    {
        std::lock_guard lock(queue.mutex);
        batch.swap(queue.entries);
        queue.empty.store(true, std::memory_order_release);
    }
    for (Entry& entry : batch) {
        if (entry.target && !*entry.target) continue;
        // One failing action must not cost the others of its batch (they were already taken
        // out of the queue and would be lost).
        try {
            entry.action();
        } catch (const std::exception& e) {
            SdkLogger::LogError("MainThreadExecutor: an action failed; the rest of the batch runs");
            SdkLogger::LogException(e);
        } catch (...) {
            SdkLogger::LogError("MainThreadExecutor: an action failed with a non-standard exception; "
                                "the rest of the batch runs");
        }
    }
}
