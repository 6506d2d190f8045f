// BattleShell: the home shell as the battle reaches it (battle/seams/battle_shell_links.h): the loading
// overlay, the reward counters, the screens a battle leaves to, the paced interstitial, the result
// screens' back-to-store hand and the battle tutorial's counter. Start-up installs it on the
// battle manager.
#pragma once

#include "battle/seams/battle_shell_links.h"
#include "battle/seams/i_battle_back_to_store_tutorial.h"
#include "battle/seams/i_battle_exit_screens.h"
#include "battle/seams/i_battle_interstitials.h"
#include "battle/seams/i_battle_loading_overlay.h"
#include "battle/seams/i_battle_reward_counters.h"
#include "battle/seams/i_tut_pvp_counter.h"

class BattleShell final : public IBattleLoadingOverlay,
                          public IBattleRewardCounters,
                          public IBattleExitScreens,
                          public IBattleInterstitials,
                          public IBattleBackToStoreTutorial,
                          public ITutPvpCounter {
public:
    // The links to hand to GameBattleManager::shell.
    BattleShellLinks Links();

    void ShowLongLoading() override;
    void HideLoading(std::function<void()> onHidden) override;
    void AddGold(int32_t gold) override;
    void AddGem(int32_t gem) override;
    void AddTicket(int32_t ticket) override;
    void ShowScreen(EBattleExit target) override;
    void ShowTutSpin() override;
    void ShowInterstitial(std::string_view placement, std::function<void()> onDone) override;
    void ShowNotiRewardAd(Vexlo::Data::AdShowStatus status) override;
    void Start(platform::Transform* parent, ETutorial kind, std::function<void()> cb) override;
    int32_t TutPvp() const override;
    void SetTutPvp(int32_t value) override;
};
