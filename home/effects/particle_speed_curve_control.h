// ParticleSpeedCurveControl: drives its particle effect's simulation speed along a curve over the
// effect's own time (time / customDuration, clamped to 0..1), e.g. a burst that speeds up.
#pragma once

#include "platform/anim/particle_system.h"
#include "platform/component.h"
#include "platform/curve.h"
#include "platform/object.h"

class ParticleSpeedCurveControl : public platform::Component {
public:
    platform::Ref<platform::ParticleSystem> particleSystem;
    platform::Curve speedCurve = platform::Curve::Linear(0.0f, 1.0f, 1.0f, 10.0f);
    float customDuration = 10.0f;

    void Start() override;
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override { map.Remap(particleSystem); }

    // Moves every key's time into 0..1 in place.
    void LockCurveKeys();
    void AdjustSimulationSpeed();
    // Stops the effect with its children, clearing every particle, and plays it again.
    void RestartSimulation();
};
