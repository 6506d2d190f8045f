// Tolm state-pattern sample: each state component names the state that follows it when its flag
// is set in the scene; the manager asks its current state every frame.
#pragma once

#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/object.h"

namespace Tolm {

class State : public platform::Component {
public:
    // The state to run next (itself to stay; none keeps the manager's state).
    virtual State* RunCurrentState() = 0;
};

class IdleState;
class ChaseState;

class AttackState : public State {
public:
    platform::Ref<IdleState> idleState;
    bool isIde = false;
    State* RunCurrentState() override;
    void RemapReferences(const platform::CloneMap& map) override { map.Remap(idleState); }
};

class ChaseState : public State {
public:
    platform::Ref<AttackState> attackState;
    bool ableAttack = false;
    State* RunCurrentState() override { return ableAttack ? static_cast<State*>(attackState.Get()) : this; }
    void RemapReferences(const platform::CloneMap& map) override { map.Remap(attackState); }
};

class IdleState : public State {
public:
    platform::Ref<ChaseState> chaseState;
    bool isChase = false;
    State* RunCurrentState() override { return isChase ? static_cast<State*>(chaseState.Get()) : this; }
    void RemapReferences(const platform::CloneMap& map) override { map.Remap(chaseState); }
};

inline State* AttackState::RunCurrentState() { return isIde ? static_cast<State*>(idleState.Get()) : this; }

class StateManager : public platform::Component {
public:
    platform::Ref<State> currentState;
    void SwitchState(State* state) { currentState = state; }
    void Update() override { RunCurrentState(); }
    void RunCurrentState() {
        if (!currentState) return;
        if (State* next = currentState->RunCurrentState(); next && !platform::IsMissingOrDestroyed(next)) currentState = next;
    }
    void RemapReferences(const platform::CloneMap& map) override { map.Remap(currentState); }
};

}  // namespace Tolm
