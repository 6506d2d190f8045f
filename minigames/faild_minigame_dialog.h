// FaildMinigameDialog: the loss dialog (the runner's): consolation coins and one claim button. A
// medium-rectangle ad shows while it is open.
//
//   auto* lost = Tolm::DialogManager::Show<FaildMinigameDialog>(true);
//   lost->InitReward(DataMiniGameManager::Instance()->GetReward(1), 1);
//
// The coins are paid by the run's end (MiniGameCoins::Pay), before this dialog shows them.
// Claim: the button stops working at once (so the coins are shown once); the medium rectangle
// hides; the paced interstitial "minigame_defeat_claim" runs; then "ui_confirm", the coins counted
// up on the gold counter, and OnFinishVfx: GameManager::isBackHome = false, the card store while fewer
// than DataManager::LevelBackToMain (2) mini-games were played, else the hub, with every other
// dialog hidden; the camera at its main pose; the game released; the main music. Main thread only.
#pragma once

#include <cstdint>

#include "framework/dialog/dialog.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class FaildMinigameDialog : public Tolm::Dialog {
public:
    static constexpr const char* kMRecPlacement = "minigame_failed";
    static constexpr const char* kInterstitialPlacement = "minigame_defeat_claim";

    // ---- template references ----
    platform::Ref<platform::ui::Button> _btnClaimReward;
    platform::Ref<platform::ui::Text> _txtGold;
    int32_t rewardAmount = 0;  // stored units

    FaildMinigameDialog() = default;
    FaildMinigameDialog(const FaildMinigameDialog& other);

    // Binds the claim button.
    void Awake() override;
    // Hides the banner, shows the medium rectangle, the dialog's show, the claim button usable.
    void Show(Action onShow = {}) override;
    // Hides the medium rectangle.
    void OnDisable() override;

    // The coins to pay; `starAmount` is not used.
    void InitReward(int32_t rewardValue, int32_t starAmount);
    void OnClickClaimReward();
    void SetInteractButton(bool value);
    void PlaySfxCoin();
    // The way out after the claim (see above).
    void OnFinishVfx();

    void RemapReferences(const platform::CloneMap& map) override;

private:
    bool claimed_ = false;
};
