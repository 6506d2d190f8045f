// IMiniGameScreen: what a card game asks of the in-game screen (GameplayMiniGameDialog): the coin
// burst when a set of cards is done, and when its level ends: stop the countdown, and the stars
// the countdown left.
#pragma once

#include <cstdint>

#include "platform/math/vector3.h"

class IMiniGameScreen {
public:
    virtual ~IMiniGameScreen() = default;
    // Stops the countdown.
    virtual void EndMiniGame() = 0;
    // The star count of the countdown bar, 1 to 3.
    virtual int32_t GetStarLevel() const = 0;
    // The coin burst where the main camera sees `worldPosition`; none by default.
    virtual void PlayVFX(platform::Vector3 worldPosition) { (void)worldPosition; }
};
