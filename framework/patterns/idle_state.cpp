/*
 * Marks the wait by colour and position on entry, then polls Space each tick to start the chase.
 */
#include "framework/patterns/idle_state.h"

#include "framework/patterns/cube_fsm.h"
#include "platform/input/input.h"
#include "platform/transform.h"

void IdleState::Enter() {
    meshBody->SetMainColor({0, 1, 0, 1});
    cubeFSM->transform().SetPosition({0, 0, -5});
}

void IdleState::Tick() {
    if (platform::Input::GetKeyDown(platform::KeyCode::Space)) cubeFSM->ChangeState(cubeFSM->chaseState());
}
