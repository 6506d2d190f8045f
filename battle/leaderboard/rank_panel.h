// Folder battle/leaderboard: the PvP leaderboard and the score reward track: the player's rank data
// (MyRankData), the generated rows, the ranking screens and the track's milestones. Road: the
// hub's ranking button shows RankPanel; closing the opponent search shows LeaderBoardPVPDialog.
//
// RankPanel: the leaderboard opened by the home screen's ranking button: the top three of this
// launch and a scrolling list of the 100-row window around the player (LeaderboardRule), the
// player's row marked; it asks for the player's name while none is stored.
//
// Life: when made, the back button (log "rank_screen_click" "back", hide, home without hiding
// others) and the name entry are wired and the window is made (InitListUser, with the stored rank,
// rolled and stored when 0). Each enabling: the name overlay shows exactly while no name is
// stored; with rows, the player's row is re-ranked for the current score (UpdateRank, the stored
// rank follows) and the list scrolls so that rows 47.. are at the top (the player's row fourth).
// Before the first frame the list is initialised with the panel as its data source.
//
// Name entry: empty -> "Please enter your name"; 1 to 11 characters -> "rank_screen_click"
// "update_name", stored as the player's name, overlay hidden, row 50 renamed and re-bound, 2 gems;
// 12 or more -> "Need to be less than 12 characters" and nothing stored. A warning shows for 2 s.
// The layout is TournamentScreenTemplates::BuildRankPanel.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/leaderboard/custom_data_rank.h"
#include "battle/leaderboard/data_user.h"
#include "battle/rules/leaderboard_rule.h"
#include "battle/leaderboard/rank_object.h"
#include "framework/dialog/dialog.h"
#include "platform/clone_map.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/recyclable_scroll_rect.h"
#include "platform/ui/text.h"

class RankPanel : public Tolm::Dialog, public platform::ui::IRecyclableScrollRectDataSource {
public:
    static constexpr const char* kEvent = "rank_screen_click";
    static constexpr const char* kBannerPlacement = "rank";
    static constexpr const char* kEmptyNameWarning = "Please enter your name";
    static constexpr const char* kLongNameWarning = "Need to be less than 12 characters";
    static constexpr int kMaxNameLength = 11;
    static constexpr int kFirstRowShown = 47;  // the player's row is the fourth from the top

    // The top three of this launch (both leaderboard screens read them).
    static inline std::array<DataUser, LeaderboardRule::kTopRows> listTopRank{};
    // Makes the top three and rolls the stored rank; once per launch, at start-up.
    static void InitListTopRank(platform::Random& random);

    // ---- layout ----
    platform::Ref<platform::ui::Button> _btnBack;
    platform::Ref<platform::GameObject> inputNameDialog;
    platform::Ref<platform::ui::Button> updateNameBtn, m_CloseInputBtn;
    platform::Ref<platform::ui::InputField> nametxt;
    platform::Ref<platform::GameObject> m_WarningName;
    platform::Ref<platform::ui::Text> m_WarningText;
    platform::Ref<platform::ui::RecyclableScrollRect> _recyclableScrollRect;
    std::array<platform::Ref<RankObject>, LeaderboardRule::kTopRows> topRanks;
    // The row looks (background style kind and variation, then the text styles of the rank, the
    // name and the points): the player's row and every other.
    struct RowStyle {
        std::string kind, variation, rankText, nameText, pointsText;
    };
    RowStyle bgImgYou{"tab", "selected", "tab_selected", "tab_selected", "tab_selected"};
    RowStyle bgImgOther{"panel", "light", "number", "body", "gold"};

    std::vector<DataUser> m_ListUser;  // the window; row 50 is the player
    CustomDataRank customDataRank;

    RankPanel() = default;
    RankPanel(const RankPanel& other);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void RemapReferences(const platform::CloneMap& map) override;
    void Show(Action onShow = {}) override;

    void InitListUser();
    void UpdateRank();
    void UpdateName();
    void CloseInputName();
    void ScrollToYourRank();
    void UpdateYourRank();

    // ---- the list's data source ----
    int GetItemCount() override { return static_cast<int>(m_ListUser.size()); }
    void SetCell(platform::ui::RectTransform& cell, int index) override;

private:
    void Back();
    void Warn(const std::string& message);
    platform::Routine ShowWarning();

    platform::Random cosmetic_{0};
    platform::RoutineHandle warning_;
    bool wired_ = false;
};
