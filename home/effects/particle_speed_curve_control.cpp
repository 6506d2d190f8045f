/*
 * Sets the effect's simulation speed each frame from a curve read at the effect's progress, then
 * pulls stray curve keys back into 0..1. Start takes the particle system from its own object;
 * without one the speed step does nothing.
 */
#include "home/effects/particle_speed_curve_control.h"

#include <algorithm>

#include "platform/game_object.h"

void ParticleSpeedCurveControl::Start() {
    particleSystem = gameObject().GetComponent<platform::ParticleSystem>();
    LockCurveKeys();
}

void ParticleSpeedCurveControl::Update() {
    AdjustSimulationSpeed();
    LockCurveKeys();
}

void ParticleSpeedCurveControl::LockCurveKeys() {
    for (int i = 0; i < speedCurve.Length(); ++i) {
        platform::Keyframe key = speedCurve[i];
        const float clamped = std::clamp(key.time, 0.0f, 1.0f);
        if (clamped == key.time) continue;
        key.time = clamped;
        speedCurve.MoveKey(i, key);
    }
}

void ParticleSpeedCurveControl::AdjustSimulationSpeed() {
    if (!particleSystem || !particleSystem->IsPlaying()) return;
    // With a duration of 10, time 2.5 reads the curve at 0.25 and time 12 at 1. A duration of 0 or
    // less also reads at 1, which avoids the division.
    const float t = customDuration > 0.0f ? std::clamp(particleSystem->Time() / customDuration, 0.0f, 1.0f) : 1.0f;
    particleSystem->simulationSpeed = speedCurve.Evaluate(t);
}

void ParticleSpeedCurveControl::RestartSimulation() {
    if (!particleSystem) return;
    particleSystem->Stop(true, platform::ParticleSystem::StopBehavior::StopEmittingAndClear);
    particleSystem->Play();
}
