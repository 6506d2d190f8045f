// ChaseState: CubeFSM's chase: black, turning toward the world origin and moving along its forward
// axis on every physics step until it is within 0.1 of the origin; there the body stops and the
// attack begins.
#pragma once

#include <memory>

#include "framework/patterns/i_state_machine.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"

class CubeFSM;

class ChaseState : public IStateMachine {
public:
    ChaseState(CubeFSM* cubeFPS, std::shared_ptr<platform::render::Material> meshBody, platform::Rigidbody* rigidbody)
        : cubeFPS(cubeFPS), meshBody(std::move(meshBody)), rigidbody(rigidbody) {}

    // Both per second of the fixed step: the speed is speedChase * fixed step, the turn fraction
    // speedRotation * fixed step (so 100 turns at once and moves 2 units a second at 50 steps).
    float speedChase = 100;
    float speedRotation = 100;
    CubeFSM* cubeFPS;
    std::shared_ptr<platform::render::Material> meshBody;
    platform::Ref<platform::Rigidbody> rigidbody;

    // Black.
    void Enter() override;
    void Tick() override {}
    // Arrived (< 0.1 from the origin): stop and attack; else turn toward the origin and move.
    void FixedTick() override;
    void Exit() override {}
};
