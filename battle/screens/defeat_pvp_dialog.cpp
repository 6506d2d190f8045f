/*
 * Runs the screen after a lost battle: it grants a small gold reward, shows it and leads the
 * player out. Show picks and stores the gold once per result and keeps it in _rewards, which the
 * claim paths read later. ButtonsStep reveals the buttons and may start a tutorial hand. Leaving
 * through Claim raises the shown counters, releases the battle, and then opens the target screen
 * after an interstitial.
 */
#include "battle/screens/defeat_pvp_dialog.h"

#include <string>

#include "battle/seams/battle_shell_links.h"
#include "battle/board/game_battle_manager.h"
#include "battle/seams/i_battle_ads.h"
#include "battle/seams/i_battle_back_to_store_tutorial.h"
#include "battle/seams/i_battle_exit_screens.h"
#include "battle/seams/i_battle_interstitials.h"
#include "battle/seams/i_battle_reward_counters.h"
#include "battle/internal/on_click.h"
#include "cards/progress/data_manager.h"
#include "cards/progress/res_data.h"
#include "framework/audio/audio_manager.h"
#include "platform/clone_map.h"

void DefeatPVPDialog::Awake() {
    using battle_internal::OnClick;
    OnClick(_btnClaimReward, this, &DefeatPVPDialog::OnClickClaimReward);
    OnClick(_btnHome, this, &DefeatPVPDialog::ClickHome);
    OnClick(_btnStore, this, &DefeatPVPDialog::ClickStore);
}

void DefeatPVPDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    ResetAnim();
    PlayAnim();
    SetupData();
    DataManager* data = DataManager::Instance();
    // Showing the same result again skips this block, so the gold is not stored twice and _rewards
    // keeps its amount.
    if (FirstShowOfResult()) {
        _rewards = RewardsBattle(data->CountPlayPVP() < 2 ? kFirstBattleGold : kGold, 0);
        StoreRewards(_rewards.Gold, 0, 0);  // inside the result's commit; the claim only shows it
    }
    if (_txtGold) _txtGold->SetText(std::to_string(static_cast<int64_t>(_rewards.Gold) * ResData::MulNumVisualGold));
    // Needed on a repeated show, because GetReward leaves the buttons disabled.
    ActiveButton(true);
    if (data->ShowTutCollection() == 0) data->SetShowTutCollection(1);
}

void DefeatPVPDialog::ButtonsStep() {
    ShowMrec("pvp_defeat");
    RevealButtons();
    DataManager* data = DataManager::Instance();
    IBattleBackToStoreTutorial* hand = Shell().backToStore;
    // The hand's callbacks may run after the dialog is gone, so they hold a reference they can
    // test instead of a bare this.
    platform::Ref<DefeatPVPDialog> self(this);
    // The play is counted once, by the battle manager's result; the first defeat only shows the hand.
    if (data->CountPlayPVP() < 2) {
        if (hand) {
            hand->Start(&transform(), ETutorial::BackStore, [self] {
                if (self) self->ClaimRewardTutorial();
            });
        }
    } else if (data->CountPlayMiniGame() >= 3 && data->ShowTutFirstLosePvp() == 0) {
        // Set before the hand is checked, so this step is used up even when no hand is available.
        data->SetShowTutFirstLosePvp(1);
        if (hand) {
            hand->Start(&transform(), ETutorial::BackHome, [self] {
                if (self) self->ClaimRewardTutorial();
                if (IBattleExitScreens* screens = Shell().screens) screens->ShowTutSpin();
            });
        }
    }
}

void DefeatPVPDialog::GetReward() {
    AudioManager::Instance()->PlayOneShot("ui_confirm");
    // Disabled before the reward is shown, so a second tap cannot claim again.
    ActiveButton(false);
    if (IBattleRewardCounters* counters = Shell().counters) counters->AddGold(_rewards.Gold);
    ReleaseBattle(std::nullopt);
}

void DefeatPVPDialog::GoUI(EBattleExit target) {
    if (IBattleAds* ads = Shell().ads) ads->HideMRec();
    platform::Ref<DefeatPVPDialog> self(this);
    auto onDone = [self, target] {
        if (self) self->ShowTarget(target);
    };
    if (IBattleInterstitials* global = Shell().interstitials) {
        // The target opens from the callback; without an interstitial service it opens at once.
        global->ShowInterstitial("pvp_claim_defeat", onDone);
    } else {
        onDone();
    }
}

void DefeatPVPDialog::Claim(EBattleExit target) {
    GetReward();
    GoUI(target);
}

// Unlike GetReward, this plays no sound, leaves the buttons enabled and opens no screen.
void DefeatPVPDialog::ClaimRewardTutorial() {
    if (IBattleRewardCounters* counters = Shell().counters) counters->AddGold(_rewards.Gold);
    ReleaseBattle(std::nullopt);
}

void DefeatPVPDialog::ActiveButton(bool value) {
    for (const auto* button : {&_btnClaimReward, &_btnHome, &_btnStore}) {
        if (*button) (*button)->SetInteractable(value);
    }
}

void DefeatPVPDialog::RemapReferences(const platform::CloneMap& map) {
    // The base class remaps the shared references first; a reference added to this dialog needs
    // its own line below.
    PvpResultDialog::RemapReferences(map);
    map.Remap(_btnClaimReward);
    map.Remap(_btnHome);
    map.Remap(_btnStore);
    map.Remap(VFXGold);
}
