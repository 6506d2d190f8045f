/*
 * Stages the search for an opponent and then starts the battle by itself. StartSearch draws the
 * opponent and stores it in Prefs, then starts two independent routines: one flickers random
 * opponents and settles on the stored one, the other slides both sides in, waits and calls
 * OnClickFight. Showing the dialog and ShowInfo both go through StartSearch, which cancels the
 * earlier routines first. Hiding cancels them too, so a search that was left does not start a
 * battle.
 */
#include "battle/tournament/find_opponents_pvp_dialog.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/board/game_battle_data.h"
#include "battle/board/game_battle_manager.h"
#include "battle/seams/i_battle_ads.h"
#include "battle/seams/i_battle_analytics.h"
#include "battle/screens/ingame_pvp_dialog.h"
#include "battle/leaderboard/leader_board_pvp_dialog.h"
#include "battle/tournament/modify_card_dialog.h"
#include "battle/leaderboard/my_rank_data.h"
#include "battle/tournament/tournament_services.h"
#include "cards/progress/data_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/time.h"

namespace {

// Ease-out curve: fast at first, slow at the end, with OutCirc(0.5) about 0.87. The clamp lets the
// last frame overshoot the duration and keeps the square root's argument from going negative.
float OutCirc(float t) {
    t = std::clamp(t, 0.f, 1.f) - 1.f;
    return std::sqrt(1.f - t * t);
}

void SetX(platform::ui::RectTransform* rect, float x) {
    if (rect) rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

}  // namespace

// Copies the widget references and the settings only. The routine handles, the random stream,
// drawnFrame_ and wired_ are not listed, so a copy starts with their defaults and cannot stop the
// source's routines.
FindOpponentsPVPDialog::FindOpponentsPVPDialog(const FindOpponentsPVPDialog& other)
    : Dialog(other),
      _user(other._user),
      _opponent(other._opponent),
      _nameUser(other._nameUser),
      _powerUser(other._powerUser),
      _nameOpponent(other._nameOpponent),
      _powerOpponent(other._powerOpponent),
      _avatarUser(other._avatarUser),
      _avatarOpponent(other._avatarOpponent),
      _vfxFight(other._vfxFight),
      _btnModify(other._btnModify),
      _btnClose(other._btnClose),
      slideFrom(other.slideFrom),
      CountLoop(other.CountLoop) {}

std::string FindOpponentsPVPDialog::CurrentOponentName() { return platform::Prefs::GetString(kNameKey, ""); }
void FindOpponentsPVPDialog::SetCurrentOponentName(const std::string& v) { platform::Prefs::SetString(kNameKey, v); }
std::string FindOpponentsPVPDialog::CurrentOponentPower() { return platform::Prefs::GetString(kPowerKey, ""); }
void FindOpponentsPVPDialog::SetCurrentOponentPower(const std::string& v) { platform::Prefs::SetString(kPowerKey, v); }
int32_t FindOpponentsPVPDialog::CurrentOponentAvatar() { return platform::Prefs::GetInt(kAvatarKey, 0); }
void FindOpponentsPVPDialog::SetCurrentOponentAvatar(int32_t v) { platform::Prefs::SetInt(kAvatarKey, v); }

// With a score of 100 and d = 7 the opponent shows 107 when the first row leans to the player,
// else 93. A score of 3 would give -4 and is raised to 0. The 64-bit sum keeps a score near the
// int32 maximum from overflowing before the clamp.
int32_t FindOpponentsPVPDialog::OpponentPower(int32_t score, bool firstRowLeansToPlayer, platform::Random& random) {
    const int32_t d = random.Range(5, 10);
    const int64_t power = firstRowLeansToPlayer ? int64_t{score} + d : int64_t{score} - d;
    return static_cast<int32_t>(std::clamp<int64_t>(power, 0, std::numeric_limits<int32_t>::max()));
}

void FindOpponentsPVPDialog::Awake() {
    // One draw from the engine's stream seeds the dialog's own. The many draws of the flicker then
    // leave the engine's stream untouched.
    cosmetic_.InitState(platform::Engine::Current().Random().Range(0, std::numeric_limits<int>::max()));
    if (wired_) return;
    wired_ = true;
    platform::Ref<FindOpponentsPVPDialog> self(this);
    auto wire = [self](const platform::Ref<platform::ui::Button>& button, void (FindOpponentsPVPDialog::*action)()) {
        if (button) button->onClick.AddListener([self, action] {
            if (self) (self.Get()->*action)();
        });
    };
    wire(_btnModify, &FindOpponentsPVPDialog::OnClickModify);
    wire(_btnClose, &FindOpponentsPVPDialog::OnClickClose);
}

void FindOpponentsPVPDialog::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_user);
    map.Remap(_opponent);
    map.Remap(_nameUser);
    map.Remap(_powerUser);
    map.Remap(_nameOpponent);
    map.Remap(_powerOpponent);
    map.Remap(_avatarUser);
    map.Remap(_avatarOpponent);
    map.Remap(_vfxFight);
    map.Remap(_btnModify);
    map.Remap(_btnClose);
    // The references now point at the clone's own buttons, which have no listeners from this
    // dialog yet, so Awake has to wire them.
    wired_ = false;
}

void FindOpponentsPVPDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    // When ShowInfo has already drawn in this frame, the opponent is kept and the jingle is not
    // requested again; the routines still restart from the beginning.
    StartSearch(/*draw=*/drawnFrame_ != platform::Time::FrameCount());
    TournamentServices::Ads().ShowBanner(kBannerPlacement);
}

void FindOpponentsPVPDialog::Hide(Action onHide) {
    // Cancelled before the base class hides, so the pending start of the battle cannot fire once
    // the player has left.
    CancelRoutines();
    Dialog::Hide(std::move(onHide));
}

void FindOpponentsPVPDialog::CancelRoutines() {
    if (shuffle_.Valid()) StopRoutine(shuffle_);
    if (animation_.Valid()) StopRoutine(animation_);
    shuffle_ = {};
    animation_ = {};
    startPending_ = false;
}

// Looks at the first row only, whichever battle is next. Missing data, a missing configuration or
// an empty table counts as false, which puts the opponent below the player's score.
bool FindOpponentsPVPDialog::FirstRowLeansToPlayer() const {
    DataManager* data = DataManager::Instance();
    const ConfigGameBattleSOExcel* config = data && data->gameBattleData ? data->gameBattleData->GetConfig() : nullptr;
    return config && !config->dataGameBattles.empty() && config->dataGameBattles[0].DefineWinLose == 1;
}

void FindOpponentsPVPDialog::ShowInfo() { StartSearch(/*draw=*/true); }

void FindOpponentsPVPDialog::StartSearch(bool draw) {
    CancelRoutines();
    const int32_t score = DataManager::Instance()->ScorePVP();
    if (_nameUser) _nameUser->SetText(MyRankData::DisplayName("Player"));
    if (_avatarUser) _avatarUser->SetSprite(CustomDataRank::AvatarSprite(MyRankData::avrtar()));
    if (_powerUser) _powerUser->SetText(std::to_string(score));
    // The real opponent is settled here, before the flicker begins; RandomOpponent only shows
    // passing ones and reads this one back from Prefs at its end.
    if (draw) {
        SetCurrentOponentName(table_.GetRandomName(cosmetic_));
        SetCurrentOponentAvatar(cosmetic_.Range(1, CustomDataRank::kAvatarCount + 1));
        SetCurrentOponentPower(std::to_string(OpponentPower(score, FirstRowLeansToPlayer(), cosmetic_)));
        drawnFrame_ = platform::Time::FrameCount();
    }
    if (_vfxFight) _vfxFight->SetActive(false);
    startPending_ = true;
    shuffle_ = StartRoutine(RandomOpponent());
    animation_ = StartRoutine(AnimationFight(/*jingle=*/draw));
}

// Lasts about 0.9 s plus 0.1 s for each loop, so a CountLoop of 10 takes 1.9 s. Nothing ties it to
// AnimationFight: a larger CountLoop lengthens the flicker but does not delay the battle.
platform::Routine FindOpponentsPVPDialog::RandomOpponent() {
    co_yield platform::WaitForSeconds{0.5f};
    const int32_t score = DataManager::Instance()->ScorePVP();
    for (int i = 0; i < CountLoop; ++i) {
        if (_nameOpponent) _nameOpponent->SetText(table_.GetRandomName(cosmetic_));
        if (_avatarOpponent) _avatarOpponent->SetSprite(CustomDataRank::AvatarSprite(CustomDataRank::RandomAvatar(cosmetic_)));
        if (_powerOpponent) _powerOpponent->SetText(std::to_string(OpponentPower(score, FirstRowLeansToPlayer(), cosmetic_)));
        co_yield platform::WaitForSeconds{0.1f};
    }
    co_yield platform::WaitForSeconds{0.4f};
    if (_nameOpponent) _nameOpponent->SetText(CurrentOponentName());
    if (_avatarOpponent) _avatarOpponent->SetSprite(CustomDataRank::AvatarSprite(std::to_string(CurrentOponentAvatar())));
    if (_powerOpponent) _powerOpponent->SetText(CurrentOponentPower());
    // A finished routine drops its own handle, so CancelRoutines does not try to stop it later.
    shuffle_ = {};
}

platform::Routine FindOpponentsPVPDialog::AnimationFight(bool jingle) {
    SetX(_user.Get(), slideFrom);
    SetX(_opponent.Get(), -slideFrom);
    if (jingle) AudioManager::Instance()->PlayOneShot("ui_match_appear");
    co_yield platform::WaitForSeconds{kSlideDelay};
    for (float t = 0; t < kSlideSeconds;) {
        co_yield platform::NextFrame{};
        t += platform::Time::DeltaTime();
        // k is the share of the way still to go and falls from 1 to 0. With slideFrom at 1000,
        // half the time leaves about 134 units, the user's side at 134 and the opponent's at -134.
        const float k = 1.f - OutCirc(t / kSlideSeconds);
        SetX(_user.Get(), slideFrom * k);
        SetX(_opponent.Get(), -slideFrom * k);
    }
    SetX(_user.Get(), 0);
    SetX(_opponent.Get(), 0);
    if (_vfxFight) _vfxFight->SetActive(true);
    // This wait runs on real time, unlike the slide, so a changed time scale does not stretch or
    // freeze it.
    co_yield platform::WaitForSecondsRealtime{kStartAfterSeconds};
    // Cleared before the call: if showing the battle dialog hides this one, Hide runs
    // CancelRoutines, which must not stop the routine that is still executing this code.
    animation_ = {};
    OnClickFight();
}

void FindOpponentsPVPDialog::OnClickFight() {
    startPending_ = false;
    GameBattleManager* manager = GameBattleManager::Instance();
    // With a battle already there, neither the battle dialog is shown nor a second battle created,
    // and this dialog stays as it is.
    if (manager->HasBattle()) return;  // one battle at a time
    Tolm::DialogManager::Show<IngamePVPDialog>(true);
    manager->CreateBattle();
}

void FindOpponentsPVPDialog::OnClickModify() {
    TournamentServices::Analytics().LogEvent("pvp_fight_screen_click", SdkParams{{"ui_name", std::string("modify")}});
    Tolm::DialogManager::Show<ModifyCardDialog>(true);
}

void FindOpponentsPVPDialog::OnClickClose() {
    TournamentServices::Analytics().LogEvent("pvp_fight_screen_click", SdkParams{{"ui_name", std::string("back")}});
    // Hides explicitly and first, which cancels the countdown to the battle before the leaderboard
    // is shown.
    Hide();
    Tolm::DialogManager::Show<LeaderBoardPVPDialog>(true);
}
