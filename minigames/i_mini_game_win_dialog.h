// IMiniGameWinDialog: the mini-game win dialog (RewardMiniGameDialog) as the card games open it at
// the end of a level: shown with every other dialog hidden, then given the coins and stars.
#pragma once

#include <cstdint>

class IMiniGameWinDialog {
public:
    virtual ~IMiniGameWinDialog() = default;
    // Shows the dialog (all others hidden) and fills it: InitReward(coins, stars).
    virtual void ShowWinDialog(int32_t coins, int32_t stars) = 0;
};
