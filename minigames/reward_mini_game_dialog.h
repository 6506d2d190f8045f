// RewardMiniGameDialog: the win dialog of every mini-game. It shows the stars and the coins, offers
// to multiply the coins by a rewarded ad, and on Claim, Next or Home pays the coins, releases the
// game through the loader and opens the card store, the hub or the home screen after a paced
// interstitial. A medium-rectangle ad shows while it is open.
//
//   auto* win = Tolm::DialogManager::Show<RewardMiniGameDialog>(true);
//   win->InitReward(DataMiniGameManager::Instance()->GetReward(stars), stars);
//
// Show sequence (real time; it stops when the dialog hides):
//   now      reward panel, Claim and Next hidden; every button interactable; animWin and VFXWin
//   +2 s     the reward panel with animReward and sfxRewardActive
//   +0.1 s   Claim; Next only from the second mini-game play on; from the third play, while
//            ShowTutFirstWinPvp is 0, the back-home hand (from tutBackHome, kind BackHome), whose
//            own button opens the home screen and then pays here (no interstitial) and sets the flag
// Reward and Home stay usable from the start, so Home before the sequence ends still pays.
//
// Bonus (Reward): a rewarded ad at "minigame_victory_reward_x"; each earned one multiplies the
// coins by rewardMultiplier (x3, then x9 ...), saturating at the largest 32-bit amount, pays what
// it adds at once and the text follows; one earned after the player left is paid all the same
// (and counted up on the gold counter); any other outcome shows the shell's toast and changes
// nothing. The coins themselves were paid when the level ended: leaving only shows them.
//
// Leaving (Claim 0, Next 1, Home 2; the hand): the first tap disables every leave button and the
// hand and starts the one way out, so the coins are shown once; the medium rectangle hides, the
// paced interstitial "minigame_victory" runs, then GetCoin (gold counter, "ui_confirm", the dialog
// hidden, the camera to its main pose, the game released, the main music) and the target with
// every other dialog hidden. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/dialog/dialog.h"
#include "framework/utils/request_gate.h"
#include "framework/tutorial/tutorial.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/timeline.h"
#include "platform/audio/audio_clip.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class RewardMiniGameDialog : public Tolm::Dialog {
public:
    static constexpr const char* kMRecPlacement = "reward_minigame";
    static constexpr const char* kBonusPlacement = "minigame_victory_reward_x";
    static constexpr const char* kInterstitialPlacement = "minigame_victory";
    static constexpr float kRewardPanelDelay = 2.0f;
    static constexpr float kLeaveButtonsDelay = 0.1f;
    static constexpr float kStarSoundDelay = 1.083f;
    static constexpr float kStarSoundGap = 0.25f;
    // Where a leave button goes.
    enum Target : int32_t { CardStore = 0, Hub = 1, Home = 2 };

    // ---- template references and editor data ----
    platform::Ref<platform::ui::Button> _btnReward, _btnClaim, _btnNext, _btnHome;
    platform::Ref<platform::ui::Text> txtRewardAmount;
    platform::Ref<platform::ParticleSystem> VFXWin;      // optional
    std::vector<platform::Ref<platform::ui::Image>> starActive;
    platform::Ref<platform::Timeline> animWin;           // optional
    platform::Ref<platform::GameObject> rewardPanel;
    platform::Ref<platform::Timeline> animReward;        // optional, on the reward panel
    platform::AudioClipRef sfxWin, sfxStarActive, sfxRewardActive;
    // Template of the back-home hand; MiniGameServices::backHomeHand when unset; none: no hand.
    platform::Ref<Tutorial> tutBackHome;
    int32_t rewardMultiplier = 3;
    int32_t rewardAmount = 0;  // stored units

    RewardMiniGameDialog() = default;
    // A copy takes the references and editor data, not a running leave or bonus.
    RewardMiniGameDialog(const RewardMiniGameDialog& other);

    // Binds the four buttons.
    void Awake() override;
    // Hides the banner, shows the medium rectangle, the dialog's show, sfxWin, the show sequence.
    void Show(Action onShow = {}) override;
    // Hides the medium rectangle.
    void OnDisable() override;

    // The coins (already paid by the level's end) and the star sequence.
    void InitReward(int32_t rewardValue, int32_t starAmount);
    void InitStar(int32_t starAmount);
    void OnRewardButtonClick();
    void OnClaimButtonClick() { GoToUI(CardStore); }
    void OnNextLevel() { GoToUI(Hub); }
    void OnClickHome() { GoToUI(Home); }
    // Counts `reward` (already paid) up on the gold counter and closes the dialog (see OnFinishVfx); the leave buttons stop working.
    void GetCoin(int32_t reward);
    // Hides the dialog, puts the camera at its main pose, releases the game, starts the main music.
    void OnFinishVfx();
    void SetInteractButton(bool value);
    // Leaves toward `target` (see above); a second leave is ignored.
    void GoToUI(int32_t target);
    void PlaySfxCoin();

    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Routine ShowSequence();
    platform::Routine StarSounds(int32_t stars);
    void RefreshAmount();
    // The first leave: every way out disabled; false when one has begun already.
    bool BeginLeave();
    void OnBackHomeHand();
    static void ShowTarget(int32_t target);

    bool leaving_ = false;
    Tolm::RequestGate bonusAd_;  // the bonus ad asked for and not answered yet
    platform::Ref<Tutorial> backHomeHand_;
    platform::RoutineHandle starSounds_;
};
