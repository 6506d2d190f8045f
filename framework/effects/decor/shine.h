// Tolm::Shine: sweeps a shine across a sprite: shinePositon runs from 0 to 1 along the smootherstep
// curve in 1 / shineSpeed seconds of game time, after shineWaitTime, shineRepeats times (or for ever
// with loop). The position is also written into spriteMaterial as "_ShinePosition" for the drawing.
// Starts by itself at start; scenes may call StartShine and StopShine.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/component.h"
#include "platform/render/material.h"
#include "platform/routine.h"

namespace Tolm {

class Shine : public platform::Component {
public:
    // The material parameter that receives the shine position.
    static constexpr const char* kShinePositionName = "_ShinePosition";

    std::shared_ptr<platform::render::Material> spriteMaterial;
    // The current shine position, 0..1.
    float shinePositon = 0.0f;
    // The running sweep routine, if any.
    platform::RoutineHandle shineRoutine;
    // Sweeps per second; 0 or less: no sweep.
    float shineSpeed = 1.0f;
    // Repeat for ever, ignoring shineRepeats.
    bool loop = false;
    std::int32_t shineRepeats = 1;
    // Seconds of game time before each sweep.
    float shineWaitTime = 0.0f;

    // The smootherstep curve: 0 at 0, 1 at 1, flat at both ends.
    static float ShineCurve(float p) { return p * p * p * (p * (6.0f * p - 15.0f) + 10.0f); }

    void Start() override;
    // Restarts the sweeps after `delay` seconds of game time (stopping the running ones).
    void StartShine(float delay);
    // Stops the sweeps where they stand.
    void StopShine();

private:
    platform::Routine ShineRoutine(float delay);
    void SetPosition(float position);
};

}  // namespace Tolm
