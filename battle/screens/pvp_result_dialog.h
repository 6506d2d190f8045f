// PvpResultDialog: what the victory and defeat dialogs share: both players' names, powers and
// avatars, the timed reveal, the medium-rectangle ad and the way out of the battle. The battle
// manager shows VictoryPVPDialog or DefeatPVPDialog with all other dialogs hidden, after it has
// counted the play and updated the score.
//
// Reveal (ResetAnim, then PlayAnim at every show, game time): the logo hidden, the three sequences
// reset, the buttons hidden; then the players' sequence plays, 1 s later the logo shows, 2 s later
// it hides and the reward sequence plays, 3 s later the buttons step of the dialog (ButtonsStep).
//
// Leaving (Leave): the scene camera back to its main pose, the chosen screen with all other
// dialogs hidden, the battle released, the main music. The home shell's services are reached
// through the battle manager's shell links (battle_shell_links.h); the layout comes from the
// dialog's template builder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "battle/seams/i_battle_exit_screens.h"
#include "battle/rules/rewards_battle.h"
#include "framework/dialog/dialog.h"
#include "platform/anim/timeline.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

struct BattleShellLinks;

class PvpResultDialog : public Tolm::Dialog {
public:
    static constexpr const char* kDefaultPlayerName = "Player";
    static constexpr const char* kDefaultOpponentName = "Opponent";
    // Stored keys of the opponent (the opponent search); the player's come through MyRankData.
    static constexpr const char* kOpponentNameKey = "current_oponent_name";
    static constexpr const char* kOpponentPowerKey = "current_oponent_power";
    static constexpr const char* kOpponentAvatarKey = "current_oponent_avatar";

    platform::Ref<platform::ui::Text> _txtGold;
    platform::Ref<platform::Timeline> tw_Name, tw_Reward, tw_Button;
    platform::Ref<platform::GameObject> obj_Logo;      // the victory or defeat logo
    platform::Ref<platform::GameObject> buttonsBlock;  // what tw_Button reveals
    platform::Ref<platform::ui::Text> txtPlayerName, txtEnemyName, txtPlayerPower, txtEnemyPower;
    platform::Ref<platform::ui::Image> avatarPlayer, avatarEnemy;
    RewardsBattle _rewards;

    // Names, powers (the new score) and avatars of both players.
    void SetupData();
    void ResetAnim();
    void PlayAnim();
    // Hides the banner and shows the medium rectangle at `placement`.
    void ShowMrec(const char* placement);
    // For editor-bound sequence events: the coin sound; `cb` after `delay` s of game time.
    void OnFillReward();
    void OnAction(float delay, Action cb);
    // Hides the medium rectangle whenever the dialog goes away.
    void OnDisable() override;

    void RemapReferences(const platform::CloneMap& map) override;

protected:
    // The buttons step, 3 s into the reveal.
    virtual void ButtonsStep() = 0;
    // Shows the buttons block and plays its sequence.
    void RevealButtons();
    // Sound "ui_click", the camera's main pose, the target screen when given, the battle released,
    // the main music.
    void ReleaseBattle(std::optional<EBattleExit> target);
    // The target screen with all other dialogs hidden.
    void ShowTarget(EBattleExit target);
    static BattleShellLinks& Shell();
    // True at the first show of the result the battle manager took last: the dialog then works out
    // its rewards and stores them at once, in the result's own commit, so the claim only shows
    // them and a game stopped before the claim keeps them. A later show of the same result
    // shows the same rewards again.
    bool FirstShowOfResult();
    // Adds the amounts to the stored balances (saturating; one save each, inside the caller's
    // transaction).
    static void StoreRewards(int32_t gold, int32_t gems, int32_t tickets);

private:
    platform::Routine Reveal();
    platform::RoutineHandle reveal_;
    std::optional<int64_t> shownResult_;
};
