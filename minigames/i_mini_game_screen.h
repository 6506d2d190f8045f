// IMiniGameScreen: what a card game asks of the in-game screen (GameplayMiniGameDialog) when its
// level ends: stop the countdown, and the stars the countdown left.
#pragma once

#include <cstdint>

class IMiniGameScreen {
public:
    virtual ~IMiniGameScreen() = default;
    // Stops the countdown.
    virtual void EndMiniGame() = 0;
    // The star count of the countdown bar, 1 to 3.
    virtual int32_t GetStarLevel() const = 0;
};
