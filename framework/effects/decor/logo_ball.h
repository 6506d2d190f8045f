// Tolm::LogoBall: lets its object drift around its start position on two Perlin noise tracks (one
// up, one right), for a floating logo. Scene data only; every frame, scaled time.
#pragma once

#include "platform/component.h"
#include "platform/math/vector3.h"

namespace Tolm {

class LogoBall : public platform::Component {
public:
    // How fast the noise is walked.
    float speed = 5.0f;
    // Where on the noise the walk starts (also picks the second track).
    float offset = 5.0f;
    // Size of the drift; also shifts it by distance / 2 (kept as the scenes are tuned to it).
    float distance = 5.0f;
    // Local position taken at start.
    platform::Vector3 originalPosition;

    void Start() override;
    void Update() override;
};

}  // namespace Tolm
