// AnimIdle: the sway of a card pack while the player holds it: the pack drifts toward a target
// height (0.4 up or down) and turns about its vertical axis, both switching every 2 s of game time.
//
//     idle->Action(true);    // enabled, a new target at once
//     idle->Action(false);   // disabled, the next switch cancelled
#pragma once

#include <cstdint>

#include "platform/component.h"
#include "platform/math/vector3.h"

class AnimIdle : public platform::Component {
public:
    static constexpr float kSwitchSeconds = 2.0f;

    platform::Vector3 posTarget{0, 0, 0};
    int32_t rotTarget = 5;  // degrees per second about the vertical axis; its sign flips at every switch

    void Action(bool isChangeTarget);
    void Update() override;

private:
    void ChangeTarget();
};
