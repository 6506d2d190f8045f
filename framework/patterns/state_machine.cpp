/*
 * Filters each change request in ChangeState, carries it out in UpdateState as Exit, store, Enter,
 * and forwards ticks only while neither a change nor a pause is in force.
 */
#include "framework/patterns/state_machine.h"

#include <stdexcept>

#include "platform/log.h"
#include "platform/type_name.h"

void StateMachine::ChangeState(IStateMachine* newState) {
    if (!newState) {
        if (currentState_) throw std::invalid_argument("StateMachine::ChangeState: the new state is null");
        return;
    }
    if (newState == currentState_ || isTransition) return;
    UpdateState(newState);
    platform::Log::Info(platform::ShortTypeName(typeid(*newState)));
}

void StateMachine::UpdateState(IStateMachine* newState) {
    // Raised before Exit, so a ChangeState call made inside Exit or Enter returns early instead of
    // nesting.
    isTransition = true;
    if (currentState_) {
        currentState_->Exit();
        // Skipped when no state is running, so the first change leaves previousState_ null.
        previousState_ = currentState_;
    }
    currentState_ = newState;
    currentState_->Enter();
    isTransition = false;
}

void StateMachine::ExitState() {
    platform::Log::Info("Exit Current State " + (currentState_ ? platform::ShortTypeName(typeid(*currentState_)) : std::string()));
    currentState_ = nullptr;
    previousState_ = nullptr;
    isTransition = false;
}

void StateMachine::Update() {
    if (currentState_ && !isTransition && !pause) currentState_->Tick();
}

void StateMachine::FixedUpdate() {
    if (currentState_ && !isTransition && !pause) currentState_->FixedTick();
}
