/*
 * Runs routines on one persistent scene component and lets a handle pause, stop and observe them.
 * The handle's routine is never given to the platform directly: Wrap steps it by hand and checks
 * the handle's flags before each step. Start, Stop, Pause and Resume therefore only set flags that
 * Wrap acts on later, and Finish closes the handle.
 */
#include "framework/routines/coroutine_handler.h"

#include <stdexcept>
#include <utility>

#include "platform/game_object.h"

namespace Tolm {

CoroutineHandler::CoroutineDriver* CoroutineHandler::CoroutineDriver::Instance() {
    if (instance) return instance.Get();
    platform::GameObject* object = platform::GameObject::Create("[CoroutineDriver]");
    CoroutineDriver* driver = object->AddComponent<CoroutineDriver>();
    instance = driver;
    platform::DontDestroyOnLoad(object);
    return driver;
}

platform::RoutineHandle CoroutineHandler::CoroutineDriver::Run(platform::Routine target) {
    return Instance()->StartRoutine(std::move(target));
}

void CoroutineHandler::CoroutineDriver::Awake() {
    // An empty instance is accepted because Instance() assigns it only after AddComponent has
    // returned.
    if (instance && instance.Get() != this) platform::Destroy(&gameObject());
}

CoroutineHandler::CoroutineHandler(platform::Routine routine) : routine_(std::move(routine)) {
    if (!routine_.Valid()) throw std::invalid_argument("CoroutineHandler: the routine is missing");
}

std::shared_ptr<CoroutineHandler> CoroutineHandler::Create(platform::Routine routine) {
    // Not make_shared: the constructor is private, so no handle can exist outside a shared_ptr
    // (Start's shared_from_this would throw bad_weak_ptr).
    return std::shared_ptr<CoroutineHandler>(new CoroutineHandler(std::move(routine)));
}

void CoroutineHandler::Start() {
    if (running_ || !routine_.Valid()) return;
    running_ = true;
    // The wrapper receives a shared pointer, so the caller may drop its handle while the routine
    // runs on.
    CoroutineDriver::Run(Wrap(shared_from_this()));
}

void CoroutineHandler::Stop() {
    running_ = false;
    stopped_ = true;
}

CoroutineHandler& CoroutineHandler::OnComplete(Delegate<bool> action) {
    OnCompleted.Add(action);
    return *this;
}

void CoroutineHandler::Finish() {
    OnCompleted.Invoke(stopped_);
    OnCompleted.RemoveAll();
    // An empty routine is what makes Start refuse a finished handle.
    routine_ = platform::Routine();
}

platform::Routine CoroutineHandler::Wrap(std::shared_ptr<CoroutineHandler> self) {
    // Waiting a frame first lets the caller attach OnComplete listeners before the routine's first
    // step, even when it ends at once.
    co_yield platform::NextFrame{};
    for (;;) {
        // Tested before paused_, so a handle stopped while paused still finishes.
        if (!self->running_) {
            self->Finish();
            co_return;
        }
        if (self->paused_) {
            co_yield platform::NextFrame{};
            continue;
        }
        // Valid is checked again because Finish is public and may have emptied the routine during
        // a wait.
        if (!self->routine_.Valid() || !self->routine_.MoveNext()) {
            self->running_ = false;
            self->Finish();
            co_return;
        }
        co_yield self->routine_.TakeCurrent();
    }
}

std::shared_ptr<CoroutineHandler> CoroutineExtention::Run(platform::Routine enumerator) {
    auto handle = CoroutineHandler::Create(std::move(enumerator));
    handle->Start();
    return handle;
}

}  // namespace Tolm
