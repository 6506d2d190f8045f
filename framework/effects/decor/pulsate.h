// Tolm::Pulsate: breathes its object's scale on a sine of the game time. On every enabling it waits
// `delay` first; on an object that pops in with a Tolm::Appearer it also waits for the pop-in to
// end and pulses around unit scale (the appearer's target) instead of the current scale.
#pragma once

#include "framework/widgets/text_effects/appearer.h"
#include "platform/component.h"
#include "platform/math/vector3.h"

namespace Tolm {

class Pulsate : public platform::Component {
public:
    // Scale change at the top of the sine.
    float amount = 0.1f;
    float speed = 1.0f;
    // Absolute sine: only grows from the base scale.
    bool oneSided = false;
    // Seconds of game time to stand still after enabling (before any appearer wait).
    float delay = 0.0f;
    float currentDelay = 0.0f;
    // Share of the change per axis.
    platform::Vector3 ratio{1, 1, 1};
    platform::Vector3 originalScale{1, 1, 1};
    // The pop-in on the same object, found on enabling.
    platform::Ref<Appearer> appearer;

    void OnEnable() override;
    void Update() override;
};

}  // namespace Tolm
