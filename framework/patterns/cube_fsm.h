// CubeFSM: the state-machine sample: a cube that waits green at (0, 0, -5), chases the world
// origin in black after Space, turns red on arrival and about a second later goes back to wait.
// P pauses and resumes the states' ticks; E drops the state (StateMachine::ExitState).
//
// The states share the cube's own material (its renderer's MaterialInstance) and ChaseState its
// rigid body; both are scene data, set before the cube first runs (CreateSample builds the whole
// sample: a quad renderer and a body without gravity).
//
//     CubeFSM* cube = CubeFSM::CreateSample();
//     // Space: chase; P: pause; E: exit the state.
//
// Frame order: Start enters IdleState; each frame the base step ticks the state, then the keys
// are read; each physics step the base step runs ChaseState's FixedTick, before the world steps.
#pragma once

#include <memory>
#include <string>

#include "framework/patterns/attack_state.h"
#include "framework/patterns/chase_state.h"
#include "framework/patterns/idle_state.h"
#include "framework/patterns/state_machine.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/world_renderer.h"

class CubeFSM : public StateMachine {
public:
    CubeFSM() = default;
    // The renderer and body the states work on (as a scene sets them before the cube wakes).
    CubeFSM(platform::render::WorldRenderer* bodyMesh, platform::Rigidbody* rigidbody);

    IdleState* idleState() const { return idleState_.get(); }
    ChaseState* chaseState() const { return chaseState_.get(); }
    AttackState* attackState() const { return attackState_.get(); }

    platform::Ref<platform::render::WorldRenderer> bodyMesh;
    platform::Ref<platform::Rigidbody> rigidbody;
    bool isPause = false;

    // A cube object with its renderer, a body without gravity and the machine, waiting to start.
    static CubeFSM* CreateSample(std::string name = "Cube");

    // Builds the three states on the renderer's own material; a missing renderer or body is a
    // set-up fault (std::logic_error).
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::unique_ptr<IdleState> idleState_;
    std::unique_ptr<ChaseState> chaseState_;
    std::unique_ptr<AttackState> attackState_;
};
