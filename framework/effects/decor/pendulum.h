// Tolm::Pendulum: swings its object about z between -limit and +limit degrees on a sine of the game
// time (one swing every 2 pi seconds). `speed` only scales the random start phase, as the scenes
// were tuned with it; randomStart puts pendulums out of step.
#pragma once

#include "platform/component.h"

namespace Tolm {

class Pendulum : public platform::Component {
public:
    float speed = 1.5f;
    // Largest angle, degrees.
    float limit = 75.0f;
    // Draw `random` (0..1) when the object is created.
    bool randomStart = false;
    float random = 0.0f;

    void Awake() override;
    void Update() override;
};

}  // namespace Tolm
