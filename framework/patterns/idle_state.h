// IdleState: CubeFSM's waiting state: green, at (0, 0, -5), until Space goes down.
#pragma once

#include <memory>

#include "framework/patterns/i_state_machine.h"
#include "platform/render/material.h"

class CubeFSM;

class IdleState : public IStateMachine {
public:
    IdleState(CubeFSM* cubeFSM, std::shared_ptr<platform::render::Material> meshBody)
        : cubeFSM(cubeFSM), meshBody(std::move(meshBody)) {}

    CubeFSM* cubeFSM;
    std::shared_ptr<platform::render::Material> meshBody;

    // Green, and the cube placed at (0, 0, -5).
    void Enter() override;
    // Space going down: on to the chase.
    void Tick() override;
    void FixedTick() override {}
    void Exit() override {}
};
