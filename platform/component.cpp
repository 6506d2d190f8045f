/*
 * Forwards a component's requests to the engine, which runs the routines and delayed calls, while
 * the component itself holds only flags, list indices and counts. Those counts let stopping,
 * cancelling and querying return early without touching the engine when nothing is pending. Name
 * and transform come from the owning object.
 */
#include "platform/component.h"

#include "platform/engine.h"
#include "platform/hierarchy_version.h"
#include "platform/transform.h"

namespace platform {

Component::~Component() {
    // The engine forgets a component when it tears it down; this covers one freed some other way.
    if (Engine* engine = Engine::CurrentOrNull())
        if (updateIndex_ >= 0 || lateUpdateIndex_ >= 0 || fixedUpdateIndex_ >= 0 || routineCount_ > 0 ||
            invokeCount_ > 0)
            engine->ForgetComponent(*this);
}

Transform& Component::transform() const { return gameObject_->GetTransform(); }

// A component not yet attached to an object falls back on its own name.
const std::string& Component::Name() const { return gameObject_ ? gameObject_->Name() : Object::Name(); }

void Component::SetName(std::string name) {
    if (gameObject_)
        gameObject_->SetName(std::move(name));
    else
        Object::SetName(std::move(name));
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    const HierarchyChange change;
    // The flag is already changed here, so Refresh sees the new value. Transforms and components
    // without an object keep the flag but skip the engine.
    if (gameObject_ && !isTransform_) Engine::Current().Refresh(*this);
}

// An override that calls this base version sets the bit too and would be taken for a component
// without that step.
void Component::Update() { unusedHooks_ |= kUnusedUpdate; }
void Component::LateUpdate() { unusedHooks_ |= kUnusedLateUpdate; }
void Component::FixedUpdate() { unusedHooks_ |= kUnusedFixedUpdate; }

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (handle.Valid() && routineCount_ > 0) Engine::Current().StopRoutine(*this, handle);
}

void Component::StopAllRoutines() {
    if (routineCount_ > 0) Engine::Current().StopRoutinesOf(*this);
}

void Component::Invoke(std::string name, float seconds, std::function<void()> call) {
    // The fourth argument picks the clock: false for scaled time, true for unscaled.
    Engine::Current().AddDelayedCall(*this, std::move(name), seconds, false, std::move(call));
}

void Component::InvokeRealtime(std::string name, float seconds, std::function<void()> call) {
    Engine::Current().AddDelayedCall(*this, std::move(name), seconds, true, std::move(call));
}

void Component::CancelInvoke(const std::string& name) {
    if (invokeCount_ > 0) Engine::Current().CancelDelayedCalls(*this, &name);
}

void Component::CancelInvoke() {
    // A null name stands for every delayed call of this component, whereas the overload above
    // passes the name to match.
    if (invokeCount_ > 0) Engine::Current().CancelDelayedCalls(*this, nullptr);
}

bool Component::IsInvoking(const std::string& name) const {
    return invokeCount_ > 0 && Engine::Current().HasDelayedCall(*this, &name);
}

bool Component::IsInvoking() const { return invokeCount_ > 0; }

}  // namespace platform
