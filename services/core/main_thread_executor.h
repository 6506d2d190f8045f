#pragma once
// MainThreadExecutor: the one road by which work made on other threads (callbacks of the ad,
// analytics, remote-configuration and consent services) reaches the engine's main thread.
//
// Any thread queues an action; the executor's scene object runs the queued actions once a frame
// (its Update), on the main thread, in the order they were queued across all producers. The
// queue is process-wide: actions queued before the executor object exists wait for its first
// drain. An action queued during a drain (also by a running action) runs at the next frame's.
// An action bound to a target object is skipped when that object is gone by then.
//
// A failing action (one that throws) is logged and the rest of its batch still runs.
//
//   MainThreadExecutor::Execute([payload] { Use(payload); });      // from any thread
//   MainThreadExecutor::Execute(platform::Ref<platform::Object>(this), [this] { ... });
//
// An idle frame costs one atomic flag read: no lock, no allocation. The lock is held only to
// move the queued actions out, never while an action runs. The queue is emptied when the engine
// shuts down, so the next engine starts with none.

#include <functional>
#include <memory>

#include "platform/object.h"
#include "services/core/sdk_event.h"
#include "services/core/sdk_mono_singleton.h"

class MainThreadExecutor : public SdkMonoSingleton<MainThreadExecutor> {
public:
    using Action = std::function<void()>;

    // Any thread: queues `action`; an empty action is ignored.
    static void Execute(Action action);
    // Any thread: queues `action`, skipped at the drain when `target` is gone by then. Take the
    // Ref on the main thread (where the target lives) and hand it to the producer.
    static void Execute(platform::Ref<platform::Object> target, Action action);
    // Any thread: queues raising `event` (its listeners) on the main thread; null is ignored.
    static void Invoke(std::shared_ptr<SdkEvent<>> event);

    // Actions waiting for the next drain (for tests and diagnostics).
    static std::size_t PendingCount();

protected:
    void Awake() override;
    // The per-frame drain; nobody else calls it.
    void Update() override;

private:
    static void Drain();
};
