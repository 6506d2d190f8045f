// IStateMachine: one state of a StateMachine: entered, ticked every frame and every physics step,
// and left.
#pragma once

class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual void Enter() = 0;
    virtual void Tick() = 0;
    virtual void FixedTick() = 0;
    virtual void Exit() = 0;
};
