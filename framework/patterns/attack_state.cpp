/*
 * Spends the first tick on the attack, then counts down frame time before handing over to idle.
 */
#include "framework/patterns/attack_state.h"

#include "framework/patterns/cube_fsm.h"
#include "platform/time.h"

void AttackState::Enter() {
    meshBody->SetMainColor({1, 0, 0, 1});
    canAttack = true;
    timeNextState = 1;
}

void AttackState::Tick() {
    if (canAttack) {
        canAttack = false;
        return;
    }
    // With 0.25 s frames, tick 1 attacks, ticks 2 to 5 bring the wait to 0 and tick 6 changes
    // state.
    if (timeNextState > 0) {
        timeNextState -= platform::Time::DeltaTime();
        return;
    }
    timeNextState = 1;
    cubeFSM->ChangeState(cubeFSM->idleState());
}
