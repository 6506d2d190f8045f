/*
 * Runs the win dialog from its opening sequence to its exit. Show resets the state of one showing
 * and starts ShowSequence; InitReward then supplies the amount and the stars. Claim, Next and Home
 * leave through GoToUI, the tutorial hand through OnBackHomeHand, and both must first get true
 * from BeginLeave. GetCoin and OnFinishVfx then display the coins and tear the game down. No way
 * out pays anything: the one payment made here is the bonus ad's, and it covers only the
 * difference.
 */
#include "minigames/reward_mini_game_dialog.h"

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
#include "platform/templates.h"

namespace {

// The play count goes up when a run starts, as CardEvolution::StartGame does, so it already
// includes the run just won: from a count of 0, the first win reads 1 and keeps Next hidden, the
// second reads 2 and shows it.
constexpr int32_t kNextFromPlays = 2;      // Next shows from the second mini-game play on
constexpr int32_t kBackHomeHandPlays = 3;  // the back-home hand from the third

void PlayClip(const platform::AudioClipRef& clip) {
    if (clip) AudioManager::Instance()->PlayEffect(clip);
}

void SetShown(const platform::Ref<platform::ui::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

// The members are listed by hand so that leaving_, bonusAd_, backHomeHand_ and starSounds_ start
// fresh in a copy. A new template reference or editor value must be added here too, or dialogs
// made from the template get its default.
RewardMiniGameDialog::RewardMiniGameDialog(const RewardMiniGameDialog& other)
    : Dialog(other), _btnReward(other._btnReward), _btnClaim(other._btnClaim), _btnNext(other._btnNext),
      _btnHome(other._btnHome), txtRewardAmount(other.txtRewardAmount), VFXWin(other.VFXWin),
      starActive(other.starActive), animWin(other.animWin), rewardPanel(other.rewardPanel),
      animReward(other.animReward), sfxWin(other.sfxWin), sfxStarActive(other.sfxStarActive),
      sfxRewardActive(other.sfxRewardActive), tutBackHome(other.tutBackHome),
      rewardMultiplier(other.rewardMultiplier), rewardAmount(other.rewardAmount) {}

void RewardMiniGameDialog::Awake() {
    if (_btnReward) _btnReward->onClick.AddListener([this] { OnRewardButtonClick(); });
    if (_btnClaim) _btnClaim->onClick.AddListener([this] { OnClaimButtonClick(); });
    if (_btnNext) _btnNext->onClick.AddListener([this] { OnNextLevel(); });
    if (_btnHome) _btnHome->onClick.AddListener([this] { OnClickHome(); });
}

void RewardMiniGameDialog::Show(Action onShow) {
    // Both resets belong to a new showing: a leaving_ left true would make BeginLeave refuse every
    // way out, and ShowSequence reads it to decide whether the buttons work.
    leaving_ = false;
    bonusAd_.Reset();
    MiniGameServices::Ads().HideBanner();
    MiniGameServices::Ads().ShowMRec(kMRecPlacement);
    Dialog::Show(std::move(onShow));
    PlayClip(sfxWin);
    StartRoutine(ShowSequence());
}

void RewardMiniGameDialog::OnDisable() { MiniGameServices::Ads().HideMRec(); }

platform::Routine RewardMiniGameDialog::ShowSequence() {
    if (rewardPanel) rewardPanel->SetActive(false);
    SetShown(_btnClaim, false);
    SetShown(_btnNext, false);
    // Takes !leaving_ rather than true so that a leave already begun keeps its buttons disabled.
    SetInteractButton(!leaving_);
    if (animWin) animWin->Play();
    if (VFXWin) VFXWin->Play();
    co_yield platform::WaitForSecondsRealtime{kRewardPanelDelay};
    if (rewardPanel) rewardPanel->SetActive(true);
    if (animReward) animReward->Play();
    PlayClip(sfxRewardActive);
    co_yield platform::WaitForSecondsRealtime{kLeaveButtonsDelay};
    SetShown(_btnClaim, true);
    DataManager* data = DataManager::Instance();
    SetShown(_btnNext, data->CountPlayMiniGame() >= kNextFromPlays);
    const platform::Ref<Tutorial> hand = tutBackHome ? tutBackHome : MiniGameServices::Instance()->backHomeHand;
    // leaving_ is tested again because Home can be tapped during the waits above. BeginLeave hides
    // only a hand that already exists, so one created after it would stay on screen.
    if (leaving_ || !hand || data->CountPlayMiniGame() < kBackHomeHandPlays || data->ShowTutFirstWinPvp() != 0)
        co_return;
    backHomeHand_ = platform::Instantiate(*hand, &transform());
    if (!backHomeHand_) co_return;
    backHomeHand_->gameObject().SetActive(true);
    platform::Ref<RewardMiniGameDialog> self(this);
    backHomeHand_->InitTut([self] {
        if (self) self->OnBackHomeHand();
    }, ETutorial::BackHome);
}

void RewardMiniGameDialog::OnBackHomeHand() {
    if (!BeginLeave()) return;
    // The flag is set only once this leave has won. If another button left first, it stays 0 and
    // the hand can be offered again after a later win.
    DataManager::Instance()->SetShowTutFirstWinPvp(1);
    GetCoin(rewardAmount);
}

void RewardMiniGameDialog::InitReward(int32_t rewardValue, int32_t starAmount) {
    rewardAmount = rewardValue;
    RefreshAmount();
    InitStar(starAmount);
}

void RewardMiniGameDialog::InitStar(int32_t starAmount) {
    for (size_t i = 0; i < starActive.size(); ++i) {
        // Star i lights while i < starAmount: with 2 of 3 stars, images 0 and 1 are on and image 2
        // is off. Every image is set both ways, so a second call corrects the first.
        if (starActive[i]) starActive[i]->gameObject().SetActive(static_cast<int32_t>(i) < starAmount);
    }
    // A second InitStar would otherwise leave two runs of chimes playing over each other.
    StopRoutine(starSounds_);
    starSounds_ = StartRoutine(StarSounds(starAmount));
}

platform::Routine RewardMiniGameDialog::StarSounds(int32_t stars) {
    // Three stars chime at about 1.083, 1.333 and 1.583 s, before the reward panel appears at 2 s.
    // These waits are not the real-time kind ShowSequence uses, so the two keep step only while
    // game time runs at normal speed.
    co_yield platform::WaitForSeconds{kStarSoundDelay};
    for (int32_t i = 0; i < stars; ++i) {
        PlayClip(sfxStarActive);
        co_yield platform::WaitForSeconds{kStarSoundGap};
    }
}

void RewardMiniGameDialog::OnRewardButtonClick() {
    if (leaving_) return;
    // One ad at a time, each answer paid once.
    std::optional<Tolm::RequestGate::Ticket> ticket = bonusAd_.Open();
    if (!ticket) return;
    platform::Ref<RewardMiniGameDialog> self(this);
    // The coins were paid when the level ended; an earned ad pays what it adds at once, also when
    // it completes after the player has left (the bonus is owed either way).
    const int32_t before = rewardAmount;
    // Both amounts are fixed at the tap, so the answer needs nothing from the dialog to know what
    // to pay. With multiplier 3, 50 becomes 150 and pays 100; a second earned ad starts from 150,
    // reaches 450 and pays 300.
    const int32_t after = MiniGameCoins::Multiply(rewardAmount, rewardMultiplier);
    MiniGameServices::Ads().ShowRewarded(kBonusPlacement, [self, before, after, ticket = *ticket](
                                                             Vexlo::Data::AdShowStatus status, bool isEarned) mutable {
        if (!ticket.Answer()) return;
        if (status != Vexlo::Data::AdShowStatus::ShowOk || !isEarned) {
            if (self) MiniGameServices::Shell().ShowNotiRewardAd(status);
            return;
        }
        const int32_t added = after - before;
        MiniGameCoins::Pay(added);
        // While the dialog is open the larger amount replaces the old one, and leaving later
        // counts it up whole. Once a leave has begun, rewardAmount stays as it was, even if the
        // interstitial is still running: GetCoin shows 50 and the line below shows the other 100,
        // never 150 plus 100.
        if (self && !self->leaving_) {
            self->rewardAmount = after;
            self->RefreshAmount();
            return;
        }
        // Left already: the coins on their way were the smaller amount; the bonus follows them.
        MiniGameServices::Shell().ShowGoldAdded(added);
    });
}

void RewardMiniGameDialog::GoToUI(int32_t target) {
    if (!BeginLeave()) return;
    // The rectangle goes before the full-screen ad comes up. The hand's way out does not pass here
    // and relies on OnDisable for it.
    MiniGameServices::Ads().HideMRec();
    platform::Ref<RewardMiniGameDialog> self(this);
    MiniGameServices::Shell().ShowInterstitial(kInterstitialPlacement, [self, target] {
        if (!self) return;
        // GetCoin closes this dialog and releases the game before the target opens. ShowTarget is
        // static, so it needs nothing from the dialog just closed.
        self->GetCoin(self->rewardAmount);
        ShowTarget(target);
    });
}

bool RewardMiniGameDialog::BeginLeave() {
    if (leaving_) return false;
    leaving_ = true;
    // This disables Reward as well, so no further bonus ad can be asked for; one already running
    // may still answer.
    SetInteractButton(false);
    if (backHomeHand_) backHomeHand_->Hide();
    return true;
}

void RewardMiniGameDialog::ShowTarget(int32_t target) {
    switch (target) {
        case CardStore: MiniGameServices::Shell().ShowCardStore(); break;
        case Hub:
            if (Tolm::DialogManager::Instance() != nullptr) Tolm::DialogManager::Show<MiniGameDialog>(true);
            break;
        default: MiniGameServices::Shell().ShowHome(true); break;
    }
}

void RewardMiniGameDialog::GetCoin(int32_t reward) {
    SetInteractButton(false);
    MiniGameServices::Shell().ShowGoldAdded(reward);  // paid when the level ended
    AudioManager::Instance()->PlayOneShot("ui_confirm");
    OnFinishVfx();
}

void RewardMiniGameDialog::OnFinishVfx() {
    Hide();
    MiniGameServices::Shell().SetCameraToMain();
    GameCollectionManager::Instance()->Destroyed();
    MiniGameServices::Shell().PlayMainMusic();
}

void RewardMiniGameDialog::SetInteractButton(bool value) {
    for (auto* button : {&_btnReward, &_btnClaim, &_btnNext, &_btnHome}) {
        if (*button) (*button)->SetInteractable(value);
    }
}

void RewardMiniGameDialog::PlaySfxCoin() { AudioManager::Instance()->PlayOneShot("coin_collect_appear"); }

void RewardMiniGameDialog::RefreshAmount() {
    // rewardAmount stays in stored units throughout; Shown converts it for the text alone, so the
    // converted number must not be paid or multiplied.
    if (txtRewardAmount) txtRewardAmount->SetText(std::to_string(MiniGameCoins::Shown(rewardAmount)));
}

void RewardMiniGameDialog::RemapReferences(const platform::CloneMap& map) {
    // The list holds pointers because a braced list of the references themselves would hold
    // copies, and Remap would then change those instead of the members.
    for (auto* button : {&_btnReward, &_btnClaim, &_btnNext, &_btnHome}) map.Remap(*button);
    map.Remap(txtRewardAmount);
    map.Remap(VFXWin);
    for (auto& star : starActive) map.Remap(star);
    map.Remap(animWin);
    map.Remap(rewardPanel);
    map.Remap(animReward);
    map.Remap(tutBackHome);
    map.Remap(backHomeHand_);
}
