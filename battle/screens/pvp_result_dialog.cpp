/*
 * Holds the steps that the win and loss dialogs run around their own rewards. A subclass resets
 * and plays the reveal at each show, and the reveal routine ends by calling the subclass's
 * ButtonsStep. FirstShowOfResult guards the payout, so StoreRewards runs once per result however
 * often the dialog is shown. ReleaseBattle is the exit and expects the rewards to be stored
 * already. Ads, camera and exit screens are reached through the battle manager's shell, and each
 * may be absent.
 */
#include "battle/screens/pvp_result_dialog.h"

#include <algorithm>
#include <cstdint>

#include "battle/seams/battle_shell_links.h"
#include "battle/leaderboard/custom_data_rank.h"
#include "battle/board/game_battle_manager.h"
#include "battle/seams/i_battle_ads.h"
#include "battle/seams/i_battle_camera.h"
#include "battle/leaderboard/my_rank_data.h"
#include "cards/progress/data_manager.h"
#include "cards/progress/res_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "platform/clone_map.h"
#include "platform/prefs.h"

namespace {

void Play(const platform::Ref<platform::Timeline>& timeline) {
    if (timeline) timeline->Play();
}

void Reset(const platform::Ref<platform::Timeline>& timeline) {
    if (timeline) timeline->Stop();
}

void SetLabel(const platform::Ref<platform::ui::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The avatar picture "Avartar/<n>" (a damaged number shows avatar 1); the profile icon while the
// game has no such picture.
void SetAvatar(const platform::Ref<platform::ui::Image>& image, const std::string& avatar) {
    if (!image) return;
    auto picture = platform::ui::SpriteLibrary::Get(CustomDataRank::AvatarSprite(avatar));
    image->SetSprite(picture && !picture->IsPlaceholder() ? picture : platform::ui::SpriteLibrary::Get("icon_profile"));
}

}  // namespace

// Returns a reference into the manager, so the manager must exist; OnDisable goes through Live()
// instead.
BattleShellLinks& PvpResultDialog::Shell() { return GameBattleManager::Instance()->shell; }

void PvpResultDialog::SetupData() {
    using platform::Prefs;
    SetLabel(txtPlayerName, MyRankData::DisplayName(kDefaultPlayerName));
    const std::string opponent = Prefs::GetString(kOpponentNameKey, "");
    SetLabel(txtEnemyName, opponent.empty() ? kDefaultOpponentName : opponent);
    SetLabel(txtPlayerPower, std::to_string(DataManager::Instance()->ScorePVP()));
    std::string power = Prefs::GetString(kOpponentPowerKey, "");
    // The power may be stored as text or as a number. Text wins; without it the number is used, so
    // a stored 1200 gives "1200" and no value at all gives "0".
    SetLabel(txtEnemyPower, power.empty() ? std::to_string(Prefs::GetInt(kOpponentPowerKey, 0)) : power);
    // The player's avatar is stored as text by the leaderboard identity, the opponent's as a number.
    SetAvatar(avatarPlayer, MyRankData::avrtar());
    SetAvatar(avatarEnemy, std::to_string(Prefs::GetInt(kOpponentAvatarKey, 1)));
}

// Must come before PlayAnim, since it stops the sequence PlayAnim starts. It does not stop a
// running reveal routine; PlayAnim does that.
void PvpResultDialog::ResetAnim() {
    if (obj_Logo) obj_Logo->SetActive(false);
    Reset(tw_Reward);
    Reset(tw_Name);
    Reset(tw_Button);
    if (buttonsBlock) buttonsBlock->SetActive(false);
}

void PvpResultDialog::PlayAnim() {
    Play(tw_Name);
    // Without this, a second show within the 3 s would leave two reveals running, and ButtonsStep
    // would be called twice.
    if (reveal_.Valid()) StopRoutine(reveal_);
    reveal_ = StartRoutine(Reveal());
}

// The waits add up, so the steps fall at 1, 2 and 3 s. They count game time: a time scale of 2
// halves the real wait.
platform::Routine PvpResultDialog::Reveal() {
    co_yield platform::WaitForSeconds{1.0f};
    if (obj_Logo) obj_Logo->SetActive(true);
    co_yield platform::WaitForSeconds{1.0f};
    if (obj_Logo) obj_Logo->SetActive(false);
    Play(tw_Reward);
    co_yield platform::WaitForSeconds{1.0f};
    ButtonsStep();
}

// Call it once per show, because it records the serial it compares: for serial 7 the first call
// gives true and the next false. The stored serial starts empty, not 0, so even a result with
// serial 0 counts as new once.
bool PvpResultDialog::FirstShowOfResult() {
    const GameBattleManager* manager = GameBattleManager::Live();
    const int64_t result = manager ? manager->ResultSerial() : 0;
    if (shownResult_ == result) return false;
    shownResult_ = result;
    return true;
}

void PvpResultDialog::StoreRewards(int32_t gold, int32_t gems, int32_t tickets) {
    auto add = [](int32_t held, int32_t amount) {
        // Adds in 64 bits and then caps: 2147483640 + 10 gives 2147483647 instead of overflowing
        // to a negative balance.
        return static_cast<int32_t>(std::min<int64_t>(int64_t{held} + std::max(amount, 0), INT32_MAX));
    };
    // Amounts of zero or less are skipped, so they cause no write.
    if (gold > 0) ResData::SetGold(add(ResData::Gold(), gold));
    if (gems > 0) ResData::SetGem(add(ResData::Gem(), gems));
    if (tickets > 0) ResData::SetTicket(add(ResData::Ticket(), tickets));
}

void PvpResultDialog::RevealButtons() {
    if (buttonsBlock) buttonsBlock->SetActive(true);
    Play(tw_Button);
}

// The banner is hidden first, so the two ad formats are not requested on screen together.
void PvpResultDialog::ShowMrec(const char* placement) {
    if (IBattleAds* ads = Shell().ads) {
        ads->HideBanner();
        ads->ShowMRec(placement);
    }
}

void PvpResultDialog::OnFillReward() { AudioManager::Instance()->PlayOneShot("coin_collect_appear"); }

void PvpResultDialog::OnAction(float delay, Action cb) {
    if (cb) Invoke("OnAction", delay, std::move(cb));
}

void PvpResultDialog::OnDisable() {
    // Tests Live() because a dialog can be disabled while the manager is already gone, for example
    // at shutdown.
    if (GameBattleManager* manager = GameBattleManager::Live(); manager && manager->shell.ads) manager->shell.ads->HideMRec();
}

void PvpResultDialog::ReleaseBattle(std::optional<EBattleExit> target) {
    AudioManager* audio = AudioManager::Instance();
    audio->PlayOneShot("ui_click");
    if (IBattleCamera* camera = Shell().camera) camera->SetCameraToMain();
    // The target opens before DestroyBattle, so the battle still exists while the screens change.
    // An empty target leaves the current screen alone.
    if (target) ShowTarget(*target);
    GameBattleManager::Instance()->DestroyBattle();
    audio->PlayMusic(audio->mainMusic, 1.0f);
}

void PvpResultDialog::ShowTarget(EBattleExit target) {
    // Without an exit-screen service the dialogs are just hidden, so the result dialog does not
    // stay open over a released battle.
    if (IBattleExitScreens* screens = Shell().screens) {
        screens->ShowScreen(target);
    } else if (Tolm::DialogManager::Instance()) {
        Tolm::DialogManager::HideAllDialog();
    }
}

// Covers the shared references only; a subclass calls this and then remaps its own.
void PvpResultDialog::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_txtGold);
    map.Remap(tw_Name);
    map.Remap(tw_Reward);
    map.Remap(tw_Button);
    map.Remap(obj_Logo);
    map.Remap(buttonsBlock);
    map.Remap(txtPlayerName);
    map.Remap(txtEnemyName);
    map.Remap(txtPlayerPower);
    map.Remap(txtEnemyPower);
    map.Remap(avatarPlayer);
    map.Remap(avatarEnemy);
}
