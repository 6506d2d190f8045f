/*
 * Shows ranking data that other classes own and routes the two buttons. Awake attaches the
 * listeners once per instance; each Show reads the stored identity, the current score and the top
 * three again, so no copy is kept here to go stale. The top three come from
 * RankPanel::listTopRank, so RankPanel::InitListTopRank has to run before the first Show, or those
 * rows get empty names and 0 points.
 */
#include "battle/leaderboard/leader_board_pvp_dialog.h"

#include <string>

#include "battle/leaderboard/custom_data_rank.h"
#include "battle/tournament/find_opponents_pvp_dialog.h"
#include "battle/seams/i_battle_ads.h"
#include "battle/seams/i_battle_analytics.h"
#include "battle/seams/i_tournament_shell.h"
#include "battle/leaderboard/my_rank_data.h"
#include "battle/leaderboard/rank_panel.h"
#include "battle/tournament/tournament_services.h"
#include "cards/progress/data_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/dialog/dialog_manager.h"

void LeaderBoardPVPDialog::Awake() {
    if (wired_) return;
    wired_ = true;
    // Each listener holds a Ref and tests it before the call, so a click through a Ref that no
    // longer resolves does nothing.
    platform::Ref<LeaderBoardPVPDialog> self(this);
    if (_btnMatch) _btnMatch->onClick.AddListener([self] {
        if (self) self->OnClickMatch();
    });
    if (_btnBack) _btnBack->onClick.AddListener([self] {
        if (self) self->OnClickBack();
    });
}

void LeaderBoardPVPDialog::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_btnMatch);
    map.Remap(_btnBack);
    for (auto& row : _topRank) map.Remap(row);
    map.Remap(_bgRankItemUIPlayer);
    map.Remap(_sttPlayer);
    map.Remap(_rewardTrack);
    // The defaulted copy constructor copies wired_ as well; clearing it lets Awake attach
    // listeners that point at the clone.
    wired_ = false;
}

void LeaderBoardPVPDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    if (_bgRankItemUIPlayer) {
        _bgRankItemUIPlayer->SetupData(CustomDataRank::AvatarSprite(MyRankData::avrtar()), MyRankData::DisplayName("You"),
                                       std::to_string(DataManager::Instance()->ScorePVP()));
    }
    if (_sttPlayer) _sttPlayer->SetText(std::to_string(MyRankData::sttRank()));
    // Both arrays have LeaderboardRule::kTopRows entries, so one index is valid for both.
    for (size_t i = 0; i < _topRank.size(); ++i) {
        const DataUser& top = RankPanel::listTopRank[i];
        if (_topRank[i])
            _topRank[i]->SetupData(CustomDataRank::AvatarSprite(top.avartar), top.name, std::to_string(top.rankPoint));
    }
    if (_rewardTrack) _rewardTrack->UpdateData();
    TournamentServices::Ads().ShowBanner(kBannerPlacement);
}

void LeaderBoardPVPDialog::OnClickMatch() {
    TournamentServices::Analytics().LogEvent(kEvent, SdkParams{{"ui_name", std::string("match")}});
    Hide();
    AudioManager::Instance()->PlayOneShot("ui_click");
    Tolm::DialogManager::Show<FindOpponentsPVPDialog>(true);
}

void LeaderBoardPVPDialog::OnClickBack() {
    TournamentServices::Analytics().LogEvent(kEvent, SdkParams{{"ui_name", std::string("back")}});
    Hide();
    AudioManager::Instance()->PlayOneShot("ui_click");
    TournamentServices::Shell().ShowHome(true);
}
