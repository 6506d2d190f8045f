// StateMachine: a scene behaviour that runs one IStateMachine at a time. A change exits the
// current state, enters the new one and logs its class name; changes asked for while one runs
// (from Enter or Exit) are ignored. While paused neither tick reaches the state. ExitState drops
// the state without calling its Exit. States are owned by the subclass, not by the machine.
//
//   class Door : public StateMachine { ... ChangeState(&closed_); ... };
#pragma once

#include "framework/patterns/i_state_machine.h"
#include "platform/component.h"

class StateMachine : public platform::Component {
public:
    IStateMachine* CurrentState() const { return currentState_; }
    IStateMachine* PreviousState() const { return previousState_; }
    bool isTransition = false;
    bool pause = false;

    // Nothing for the current state or during a change; a null state is a programming fault once a
    // state runs (std::invalid_argument) and ignored before.
    virtual void ChangeState(IStateMachine* newState);
    virtual void UpdateState(IStateMachine* newState);
    void SetPause(bool isPause) { pause = isPause; }
    void ExitState();

    void Update() override;
    void FixedUpdate() override;

private:
    IStateMachine* currentState_ = nullptr;
    IStateMachine* previousState_ = nullptr;
};
