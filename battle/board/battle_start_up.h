// BattleStartUp: the battle subsystem's part of the player progress store's start-up
// (IBattleStartUp): the battle data's Init and the launch's leaderboard top three with a new rank
// roll. Start-up hands one to DataManager::battleStartUp.
#pragma once

#include "cards/progress/i_battle_start_up.h"

class BattleStartUp final : public IBattleStartUp {
public:
    void InitGameBattleData() override;
    void InitListTopRank() override;
};
