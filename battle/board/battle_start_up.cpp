/*
 * Runs the battle's share of start-up: initialises the stored battle data if there is any, and
 * rolls the leaderboard's top ranks with the engine's random source.
 */
#include "battle/board/battle_start_up.h"

#include "battle/board/game_battle_data.h"
#include "battle/leaderboard/rank_panel.h"
#include "cards/progress/data_manager.h"
#include "platform/engine.h"

void BattleStartUp::InitGameBattleData() {
    DataManager* data = DataManager::Instance();
    if (data && data->gameBattleData) data->gameBattleData->Init();
}

void BattleStartUp::InitListTopRank() { RankPanel::InitListTopRank(platform::Engine::Current().Random()); }
