// AttackState: CubeFSM's attack: red; the first tick is the attack moment (canAttack cleared),
// then about one second of frame time passes before the cube goes back to IdleState.
#pragma once

#include <memory>

#include "framework/patterns/i_state_machine.h"
#include "platform/render/material.h"

class CubeFSM;

class AttackState : public IStateMachine {
public:
    AttackState(CubeFSM* cubeFSM, std::shared_ptr<platform::render::Material> meshBody)
        : cubeFSM(cubeFSM), meshBody(std::move(meshBody)) {}

    CubeFSM* cubeFSM;
    std::shared_ptr<platform::render::Material> meshBody;
    bool canAttack = true;
    float timeNextState = 1;

    // Red; the attack and the one-second wait start again.
    void Enter() override;
    // The first tick attacks; later ones count the wait down, and the first finding it spent
    // resets it and goes back to idle.
    void Tick() override;
    void FixedTick() override {}
    void Exit() override {}
};
