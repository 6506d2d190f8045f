// VictoryPVPDialog: closes a won tournament battle. It pays the gold and gems of the reward tier of
// the new score (RewardCalculator), a recruit ticket on the first battle (later with chance 0.4),
// offers a rewarded ad that triples the gold, and leaves for the card store, the mini-game hub or
// home, releasing the battle.
//
// Show: the reveal; the reward, the ticket and the texts recomputed; the triple-gold and claim
// buttons shown and all four interactable; the collection tutorial made due. 3 s later: the banner
// hidden and the "pvp_victory" medium rectangle shown, the buttons revealed, and on the first
// battle the back-to-store hand (later, with 3 or more mini-game plays, once, the back-home hand).
// The rewards (and the ticket) are stored at the first show of the result, in the result's commit;
// the triple-gold ad stores its extra when earned, even after the claim.
// A claim locks the buttons, counts them up 0.2 s of real time later, then the paced
// interstitial "pvp_victory", then the camera, the screen, the battle's release and the music. The
// tutorial's hand pays through ClaimRewardTutorial instead, without an interstitial.
#pragma once

#include <cstdint>

#include "battle/screens/pvp_result_dialog.h"
#include "framework/utils/request_gate.h"
#include "platform/anim/particle_system.h"
#include "platform/ui/button.h"

class VictoryPVPDialog : public PvpResultDialog {
public:
    static constexpr float kTicketChance = 0.4f;

    platform::Ref<platform::ui::Button> _btnX2Reward, _btnClaimReward, _btnNext, _btnHome;
    platform::Ref<platform::ui::Text> _txtGem, _txtTicket;
    platform::Ref<platform::ParticleSystem> VFXGold, VFXGem;
    platform::Ref<platform::GameObject> objTicket;
    int32_t ticket = 0;

    // Wires the buttons.
    void Awake() override;
    void Show(Action onShow = {}) override;

    void OnClickX2Reward();
    void OnClickClaimReward() { GetReward(EBattleExit::CardStore); }
    void OnNextLevel() { GetReward(EBattleExit::MiniGameHub); }
    void GoHome() { GetReward(EBattleExit::Home); }
    void GetReward(EBattleExit target);
    void FinishReward(EBattleExit target);
    void ClaimRewardTutorial();
    void ActiveButton(bool value);

    void RemapReferences(const platform::CloneMap& map) override;

protected:
    void ButtonsStep() override;

private:
    void ShowRewards();
    // Counts the stored rewards up on the counters.
    void Pay();
    bool claimShown_ = false;  // Pay has run for this result
    Tolm::RequestGate tripleAd_;  // the triple-gold ad asked for and not answered yet
};
