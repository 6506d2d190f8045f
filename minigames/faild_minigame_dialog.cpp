/*
 * Shows the coins of a lost run and leads the player out of the mini-game. Show arms the claim
 * button and InitReward fills in the amount; a claim then runs an interstitial, whose callback
 * plays the coin display and calls OnFinishVfx to choose the next screen and release the game.
 */
#include "minigames/faild_minigame_dialog.h"

#include <string>

#include "cards/progress/data_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "minigames/game_collection_manager.h"
#include "minigames/i_mini_game_ads.h"
#include "minigames/i_mini_game_shell.h"
#include "minigames/mini_game_coins.h"
#include "minigames/mini_game_dialog.h"
#include "minigames/mini_game_services.h"

// `claimed_` is left out on purpose of the copy, so a clone starts unclaimed whatever state its
// source was in.
FaildMinigameDialog::FaildMinigameDialog(const FaildMinigameDialog& other)
    : Dialog(other), _btnClaimReward(other._btnClaimReward), _txtGold(other._txtGold),
      rewardAmount(other.rewardAmount) {}

void FaildMinigameDialog::Awake() {
    if (_btnClaimReward) _btnClaimReward->onClick.AddListener([this] { OnClickClaimReward(); });
}

void FaildMinigameDialog::Show(Action onShow) {
    // The dialog can be shown again after a claim, which left the flag set and the button disabled
    // and hidden; all three are reset in this method.
    claimed_ = false;
    MiniGameServices::Ads().HideBanner();
    MiniGameServices::Ads().ShowMRec(kMRecPlacement);
    Dialog::Show(std::move(onShow));
    if (_btnClaimReward) {
        _btnClaimReward->gameObject().SetActive(true);
        _btnClaimReward->SetInteractable(true);
    }
}

void FaildMinigameDialog::OnDisable() { MiniGameServices::Ads().HideMRec(); }

void FaildMinigameDialog::InitReward(int32_t rewardValue, int32_t starAmount) {
    (void)starAmount;
    // The stored units are kept for the gold counter at the claim, and only the label gets the
    // converted amount.
    rewardAmount = rewardValue;
    if (_txtGold) _txtGold->SetText(std::to_string(MiniGameCoins::Shown(rewardValue)));
}

void FaildMinigameDialog::OnClickClaimReward() {
    if (claimed_) return;
    // Set before the interstitial starts, because its callback may come later and a second click
    // in between must not start another claim.
    claimed_ = true;
    SetInteractButton(false);
    MiniGameServices::Ads().HideMRec();
    // The dialog may be gone by the time the interstitial ends; the callback then does nothing.
    platform::Ref<FaildMinigameDialog> self(this);
    MiniGameServices::Shell().ShowInterstitial(kInterstitialPlacement, [self] {
        if (!self) return;
        AudioManager::Instance()->PlayOneShot("ui_confirm");
        MiniGameServices::Shell().ShowGoldAdded(self->rewardAmount);  // paid when the run was lost
        self->OnFinishVfx();
    });
}

void FaildMinigameDialog::SetInteractButton(bool value) {
    if (_btnClaimReward) _btnClaimReward->SetInteractable(value);
}

void FaildMinigameDialog::PlaySfxCoin() { AudioManager::Instance()->PlayOneShot("coin_collect_appear"); }

void FaildMinigameDialog::OnFinishVfx() {
    if (_btnClaimReward) _btnClaimReward->gameObject().SetActive(false);
    IMiniGameShell& shell = MiniGameServices::Shell();
    shell.SetBackHome(false);
    // The target hides every other dialog too; hiding first keeps this one from lingering when the
    // shell has no card store to show.
    if (gameObject().ActiveSelf()) Hide();
    // With a limit of 2, a count of 0 or 1 leads to the card store and 2 or more to the hub.
    if (DataManager::Instance()->CountPlayMiniGame() < DataManager::LevelBackToMain) {
        shell.ShowCardStore();
    } else if (Tolm::DialogManager::Instance() != nullptr) {
        Tolm::DialogManager::Show<MiniGameDialog>(true);
    }
    shell.SetCameraToMain();
    GameCollectionManager::Instance()->Destroyed();
    shell.PlayMainMusic();
}

void FaildMinigameDialog::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_btnClaimReward);
    map.Remap(_txtGold);
}
