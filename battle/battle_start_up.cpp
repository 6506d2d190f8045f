/*
 * Forwards two start-up steps of the battle to their owners, skipping the battle data when the
 * data manager or its battle data is absent.
 */
#include "battle/battle_start_up.h"

#include "battle/game_battle_data.h"
#include "battle/rank_panel.h"
#include "cards/data_manager.h"
#include "platform/engine.h"

void BattleStartUp::InitGameBattleData() {
    DataManager* data = DataManager::Instance();
    if (data && data->gameBattleData) data->gameBattleData->Init();
}

void BattleStartUp::InitListTopRank() { RankPanel::InitListTopRank(platform::Engine::Current().Random()); }
