// Tolm::PowerUpBack: a badge that kicks on a beat: RotateBeat (bound to the scene's beat, an
// animation event or a button) sets the beat to full; every frame the beat decays toward 0, the
// badge turns about z by an amount that follows the beat, and its uniform scale is the start scale
// times (1 + ScaleCurve(beat)).
#pragma once

#include "platform/component.h"
#include "platform/curve.h"

namespace Tolm {

class PowerUpBack : public platform::Component {
public:
    // Degrees per second at a full beat.
    float RotationSpeed = 4.0f;
    // Share of the remaining beat lost per second (clamped to the whole of it per frame).
    float DecaySpeed = 2.0f;
    // Extra scale by beat strength (0..1).
    platform::Curve ScaleCurve;
    // Local scale x taken at start.
    float DefaultScale = 1.0f;
    // Not used.
    float rotSpeed = 0.0f;
    // Strength of the current beat, 1 on a beat decaying to 0.
    float BeatEffectRatio = 0.0f;

    void Start() override;
    void Update() override;
    // A beat. Public so the scene can bind it (the engine has no call by name).
    void RotateBeat();
};

}  // namespace Tolm
