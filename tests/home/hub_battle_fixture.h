// HubBattleFixture: the real main scene, its icon pictures installed, with a player who may fight (two mini-games played, six
// cards, the deck builder's hand and the battle's tutorial seen), and one tournament battle
// pressed through from the hub: the tournament button, the deck builder's auto-fill and fight,
// the opponent search that starts the battle by itself, and the seeded agent playing the battle
// through the camera's ray cast until it is decided.
#pragma once

#include <gtest/gtest.h>

#include "battle/tournament/find_opponents_pvp_dialog.h"
#include "battle/board/game_battle.h"
#include "battle/board/game_battle_manager.h"
#include "battle/tournament/modify_card_dialog.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "framework/ui/icon_table.h"
#include "home/hub/home_ui.h"
#include "main_scene_fixture.h"
#include "platform/prefs.h"
#include "support/headless_battle.h"

class HubBattleFixture : public MainSceneFixture {
public:
    // The icon pictures, as the game's start installs them.
    HubBattleFixture() { EXPECT_TRUE(IconTable::InstallShipped().ok()); }

protected:
    void LoadAsFighter() {
        platform::Prefs::SetInt("CountPlayMiniGame", 2);
        platform::Prefs::SetInt("show_tut_modify_card", 1);
        platform::Prefs::SetInt("tut_pvp", 1);
        LoadMain();
        DataManager* data = engine.FindObjectOfType<DataManager>();
        ASSERT_TRUE(data && data->cardData);
        const auto& catalogue = data->cardData->dataCardStatsSO->DataStatsBase;
        for (std::size_t i = 0; i < 6 && i < catalogue.size(); ++i) data->cardData->AddCardUnlock(catalogue[i]);
    }

    // From the hub to the opponent search; true when the search shows.
    bool OpenTheSearch() {
        HomeUI* home = Registered<HomeUI>();
        if (!home) return false;
        TapOn(*home->_btnPvp);
        Step(30);
        ModifyCardDialog* deck = Registered<ModifyCardDialog>();
        if (!deck || !Shown<ModifyCardDialog>()) return false;
        TapOn(*deck->_autoFillButton);
        Step(10);
        TapOn(*deck->_findOpponentButton);
        Step(5);
        return Shown<FindOpponentsPVPDialog>();
    }

    // Plays the battle the search starts until it is decided (at most 10 minutes of game time);
    // true then, with `won` telling who.
    bool PlayTheBattle(bool& won) {
        GameBattleManager* manager = GameBattleManager::Instance();
        headless_battle::PlayerAgent agent(11);
        for (int i = 0; i < 6000; ++i) {
            GameBattle* battle = manager->gameBattle.Get();
            agent.Act(battle);
            Step();
            battle = manager->gameBattle.Get();
            if (battle && (battle->battleState == EBattleState::Win || battle->battleState == EBattleState::Lose)) {
                won = battle->battleState == EBattleState::Win;
                if (agent.Pressing()) agent.Act(nullptr);
                return true;
            }
        }
        return false;
    }
};
