// IMiniGameTournament: what the mini-game hub asks of the tournament: the reward of a win at the
// current score (RewardCalculator::CalculateRewards(true)) for its preview, and the deck builder
// its tournament button opens. The battle subsystem implements it and start-up installs it in
// MiniGameServices; tests use a fake.
#pragma once

#include <cstdint>

class IMiniGameTournament {
public:
    struct WinReward {
        int32_t gold = 0;  // stored units
        int32_t gem = 0;
    };

    virtual ~IMiniGameTournament() = default;

    // The gold and gems of a win at the current tournament score.
    virtual WinReward PvpWinReward() = 0;
    // ModifyCardDialog shown with every other dialog hidden.
    virtual void ShowDeckBuilder() = 0;
};
