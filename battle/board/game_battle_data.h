// GameBattleData: the small scene component that holds the battle configuration asset; the player
// progress store keeps it as DataManager::gameBattleData and the battle manager reads the rows
// from there. Start-up loads the asset (BattleRowsLoader) into configGameBattleSO.
#pragma once

#include <memory>

#include "battle/tournament/config_game_battle_so_excel.h"
#include "platform/component.h"

class GameBattleData : public platform::Component {
public:
    std::shared_ptr<const ConfigGameBattleSOExcel> configGameBattleSO;

    // The asset, or null before start-up has loaded it.
    const ConfigGameBattleSOExcel* GetConfig() const { return configGameBattleSO.get(); }
    // Called by the progress store's start-up; nothing to do.
    void Init() {}
};
