// LeaderBoardPVPDialog: the PvP leaderboard shown when the player closes the opponent search: the
// top three of this launch, the player's own row with its rank (the stored rank, the number the
// ranking panel shows for the player), and the score reward track; Match goes back to the search,
// Back home (each logging "pvp_match_screen_click", playing "ui_click" and hiding every other
// dialog). The layout is TournamentScreenTemplates::BuildLeaderBoardPVPDialog.
#pragma once

#include <array>

#include "battle/leaderboard/bg_rank_item_ui.h"
#include "battle/rules/leaderboard_rule.h"
#include "battle/leaderboard/reward_point_dialog.h"
#include "framework/dialog/dialog.h"
#include "platform/clone_map.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class LeaderBoardPVPDialog : public Tolm::Dialog {
public:
    static constexpr const char* kEvent = "pvp_match_screen_click";
    static constexpr const char* kBannerPlacement = "pvp_leader_board";

    platform::Ref<platform::ui::Button> _btnMatch, _btnBack;
    std::array<platform::Ref<BGRankItemUI>, LeaderboardRule::kTopRows> _topRank;
    platform::Ref<BGRankItemUI> _bgRankItemUIPlayer;
    platform::Ref<platform::ui::Text> _sttPlayer;
    platform::Ref<RewardPointDialog> _rewardTrack;  // the score reward track, optional

    LeaderBoardPVPDialog() = default;
    LeaderBoardPVPDialog(const LeaderBoardPVPDialog& other) = default;

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;
    void Show(Action onShow = {}) override;
    void OnClickMatch();
    void OnClickBack();

private:
    bool wired_ = false;
};
