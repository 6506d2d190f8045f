/*
 * Builds the cube and its three states, then drives them through the StateMachine base. The states
 * hold plain pointers back to this component, which owns them, and reach each other through its
 * accessors.
 */
#include "framework/patterns/cube_fsm.h"

#include <stdexcept>

#include "platform/game_object.h"
#include "platform/input/input.h"

CubeFSM::CubeFSM(platform::render::WorldRenderer* bodyMesh, platform::Rigidbody* rigidbody)
    : bodyMesh(bodyMesh), rigidbody(rigidbody) {}

CubeFSM* CubeFSM::CreateSample(std::string name) {
    platform::GameObject* cube = platform::GameObject::Create(std::move(name));
    auto* renderer = cube->AddComponent<platform::render::WorldRenderer>();
    auto* body = cube->AddComponent<platform::Rigidbody>();
    body->SetUseGravity(false);
    // Renderer and body go in through the constructor because Awake throws without them.
    return cube->AddComponent<CubeFSM>(renderer, body);
}

void CubeFSM::Awake() {
    if (!bodyMesh || !rigidbody)
        throw std::logic_error("CubeFSM on '" + Name() + "' needs its bodyMesh and rigidbody set before it wakes");
    // One material instance goes to all three states, so each Enter recolours the same surface.
    const std::shared_ptr<platform::render::Material> material = bodyMesh->MaterialInstance();
    idleState_ = std::make_unique<IdleState>(this, material);
    chaseState_ = std::make_unique<ChaseState>(this, material, rigidbody.Get());
    attackState_ = std::make_unique<AttackState>(this, material);
}

// Relies on Awake having built the states; before that the pointer is null.
void CubeFSM::Start() { ChangeState(idleState_.get()); }

void CubeFSM::Update() {
    // The state ticks before the keys are read, so a P or E press takes effect after this frame's
    // tick.
    StateMachine::Update();
    if (platform::Input::GetKeyDown(platform::KeyCode::P)) {
        isPause = !isPause;
        SetPause(isPause);
    }
    if (platform::Input::GetKeyDown(platform::KeyCode::E)) ExitState();
}
