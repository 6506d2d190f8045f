// A battle start-up that records the calls the player progress store makes.
#pragma once

#include <string>
#include <vector>

#include "cards/progress/i_battle_start_up.h"

class FakeBattleStartUp final : public IBattleStartUp {
public:
    void InitGameBattleData() override { calls.push_back("InitGameBattleData"); }
    void InitListTopRank() override { calls.push_back("InitListTopRank"); }
    std::vector<std::string> calls;
};
