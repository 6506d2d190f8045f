// Tolm::MoverLoop: swings its object back and forth along `direction` around its start position
// on a sine of the game time; with noNegatives it only bounces to the direction side. With
// randomEnable it starts moving after a random part of a second, so a row of movers is out of step.
#pragma once

#include "platform/component.h"
#include "platform/math/vector3.h"

namespace Tolm {

class MoverLoop : public platform::Component {
public:
    float speed = 1.0f;
    // Phase, in half turns of the sine.
    float offset = 0.0f;
    // Bounce (absolute sine) instead of swinging through the start point.
    bool noNegatives = false;
    // Wait randomEnableTimeMax seconds of game time before moving.
    bool randomEnable = false;
    // Path and reach of the swing, local units.
    platform::Vector3 direction{0, 1, 0};
    platform::Vector3 originalPosition;
    float randomEnableTime = 0.0f;
    float randomEnableTimeMax = 0.0f;

    // Takes the start position and draws the start wait (0..1 s).
    void Start() override;
    void Update() override;
};

}  // namespace Tolm
