// SelectPvp: the mini-game hub's tournament button. It unlocks with the first mini-game play
// (HubUnlockRule::PvpUnlockPlays; battles count), shows the tournament wins, shows or hides the
// hub's reward preview with its lock, and has no unlock animation.
//
// OnClickPvp: before the unlock the toast that names the same number of plays as the rule; with
// fewer than three owned cards the toast "You need have 3 cards to play PVP mode! "; otherwise
// "minigame_select" with "game_mode" "pvp_mode" and the deck builder with every other dialog
// hidden. Toasts show 1 s, starting at height -300, without rising. Main thread only.
#pragma once

#include "minigames/select_mini_game_button.h"

class SelectPvp : public SelectMiniGameButton {
public:
    static constexpr float kToastSeconds = 1.0f;
    static constexpr float kToastHeight = -300.0f;

    SelectPvp() = default;
    SelectPvp(const SelectPvp& other) = default;

    void UpdateUnlock() override;
    void OnClickMiniGame() override { OnClickPvp(); }
    void OnClickPvp();
};
