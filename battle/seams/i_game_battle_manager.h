// IGameBattleManager: what the battle controller asks of the battle manager (GameBattleManager):
// the battle row's opponent-targeting rule, the opponent deck and the result. The battle manager
// implements it; tests use a fake.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "cards/catalogue/card_data_so.h"

class IGameBattleManager {
public:
    virtual ~IGameBattleManager() = default;

    // DefineWinLose of the battle row of the running battle (GetCurrentDataGameBattle), or none
    // when no row matches.
    virtual std::optional<int32_t> GetCurrentDefineWinLose() const = 0;
    // The generated opponent deck (listCardEnemiesEquip); the battle shuffles it in place.
    virtual std::vector<std::shared_ptr<CardDataSO>>& ListCardEnemiesEquip() = 0;
    virtual void WinBattle() = 0;
    virtual void LoseBattle() = 0;
};
