// Tolm::CoroutineHandler: a handle over a timed routine that adds pause, resume, stop and one
// completion event, and its driver, one scene object that lives across scene loads, so
// framework code can run routines that belong to no feature's object.
//
//   auto handle = Tolm::CoroutineExtention::Run(FadeOut(panel));   // made and started
//   auto later = Tolm::CoroutineHandler::Create(FadeOut(panel));    // made, started by Start()
//   handle->OnComplete([](bool stopped) { ... });    // chained calls return the handle
//   handle->Pause(); handle->Resume(); handle->Stop();
//
//   Tolm::CoroutineHandler::CoroutineDriver::Run(OpenPack(pack));   // a plain run on the driver
//
// A handle runs a wrapper routine on the driver. Each step of the wrapper, one frame after the
// last: when stopped, the handle finishes (OnCompleted(true)); when paused, it waits a frame;
// otherwise it advances the driven routine by one step and waits for what that step yielded.
// When the driven routine ends, Running turns false and the handle finishes
// (OnCompleted(false)). So pausing and stopping take effect at the next step, after the wait in
// progress. Finishing raises OnCompleted once with Stopped, drops its listeners and the
// routine: a finished handle cannot start again. An exception thrown by the driven routine ends
// the wrapper as the platform ends any routine (logged); that handle never finishes.
//
// The driver is created on first use as "[CoroutineDriver]" and kept across scene loads; a
// second driver made while one is alive removes its own object. Main thread only.
#pragma once

#include <memory>

#include "framework/events/one_listener.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace Tolm {

class CoroutineHandler : public std::enable_shared_from_this<CoroutineHandler> {
public:
    // The scene component the routines run on.
    class CoroutineDriver : public platform::Component {
    public:
        // The driver in use.
        static inline platform::Ref<CoroutineDriver> instance;

        // The driver; made (and kept across scene loads) when none is alive.
        static CoroutineDriver* Instance();
        // Starts `target` on the driver; the platform's handle of that run.
        static platform::RoutineHandle Run(platform::Routine target);

        void Awake() override;
    };

    // A new handle, not started. Throws std::invalid_argument when `routine` holds nothing.
    // Handles are always shared (the running wrapper keeps its handle alive), so this factory
    // is the only way to make one.
    static std::shared_ptr<CoroutineHandler> Create(platform::Routine routine);

    // The routine being driven; empty once the handle has finished.
    const platform::Routine& Routine() const { return routine_; }
    bool Paused() const { return paused_; }
    bool Running() const { return running_; }
    bool Stopped() const { return stopped_; }
    // Raised once when the handle finishes, with Stopped.
    OneListener<bool> OnCompleted;

    // Starts the wrapper on the driver unless running or finished.
    void Start();
    // Running false, Stopped true; the handle finishes at the wrapper's next step.
    void Stop();
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    // Adds a listener of OnCompleted; returns this handle.
    CoroutineHandler& OnComplete(Delegate<bool> action);
    // Raises OnCompleted with Stopped, removes its listeners and drops the routine.
    void Finish();

private:
    explicit CoroutineHandler(platform::Routine routine);
    static platform::Routine Wrap(std::shared_ptr<CoroutineHandler> self);

    platform::Routine routine_;
    bool paused_ = false;
    bool running_ = false;
    bool stopped_ = false;
};

class CoroutineExtention {
public:
    // A handle for `enumerator`, already started.
    static std::shared_ptr<CoroutineHandler> Run(platform::Routine enumerator);
};

}  // namespace Tolm
