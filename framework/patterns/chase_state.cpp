/*
 * Steers the rigid body from the physics step: each step either ends the chase or sets a new
 * rotation and velocity.
 */
#include "framework/patterns/chase_state.h"

#include "framework/patterns/cube_fsm.h"
#include "platform/time.h"
#include "platform/transform.h"

void ChaseState::Enter() { meshBody->SetMainColor({0, 0, 0, 1}); }

void ChaseState::FixedTick() {
    // Without a body the chase does nothing and never reaches the attack.
    if (!rigidbody) return;
    platform::Transform& body = rigidbody->transform();
    const platform::Vector3 position = body.Position();
    if (platform::Vector3::Distance(position, platform::Vector3::zero) < 0.1f) {
        // The body stops where it arrived, so the attack and the wait after it stay put.
        rigidbody->SetVelocity(platform::Vector3::zero);
        cubeFPS->ChangeState(cubeFPS->attackState());
        return;
    }
    const float dt = platform::Time::FixedDeltaTime();
    // The arrival test above has already returned for a body at the origin, so this direction is
    // not zero length.
    const platform::Quaternion toward = platform::Quaternion::LookRotation(platform::Vector3::zero - position);
    rigidbody->MoveRotation(platform::Quaternion::Slerp(body.Rotation(), toward, speedRotation * dt));
    rigidbody->SetVelocity(body.Forward() * speedChase * dt);
}
