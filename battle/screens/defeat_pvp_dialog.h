// DefeatPVPDialog: closes a lost (or surrendered) tournament battle. It pays a small fixed gold
// (10 on the player's first battle, else 5) and leaves for the mini-game hub, home or the card
// store, releasing the battle.
//
// Show: the reveal, the players, the gold (stored at the result's first show, in its commit), the three buttons interactable, the collection tutorial
// made due. 3 s later: the banner hidden and the "pvp_defeat" medium rectangle shown, the buttons
// revealed; on the first battle the back-to-store hand starts (the play itself was counted by
// the battle manager's result, once); later, with 3 or more mini-game plays and once, the back-home hand (its flag set first),
// whose tap also asks the home screen for the spin tutorial. A claim counts the gold up and releases the battle
// at once, then the paced interstitial "pvp_claim_defeat", then the chosen screen.
#pragma once

#include "battle/screens/pvp_result_dialog.h"
#include "platform/anim/particle_system.h"
#include "platform/ui/button.h"

class DefeatPVPDialog : public PvpResultDialog {
public:
    static constexpr int32_t kFirstBattleGold = 10;
    static constexpr int32_t kGold = 5;

    platform::Ref<platform::ui::Button> _btnClaimReward, _btnHome, _btnStore;
    platform::Ref<platform::ParticleSystem> VFXGold;

    void Awake() override;
    void Show(Action onShow = {}) override;

    void OnClickClaimReward() { Claim(EBattleExit::MiniGameHub); }
    void ClickHome() { Claim(EBattleExit::Home); }
    void ClickStore() { Claim(EBattleExit::CardStore); }
    void GetReward();
    void GoUI(EBattleExit target);
    void ClaimRewardTutorial();
    void ActiveButton(bool value);

    void RemapReferences(const platform::CloneMap& map) override;

protected:
    void ButtonsStep() override;

private:
    void Claim(EBattleExit target);
};
