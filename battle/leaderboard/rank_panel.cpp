/*
 * Runs the ranking screen from two sets of data: the static top three with the stored rank, and
 * the panel's own window m_ListUser. Awake seeds the private random source and builds the window,
 * OnEnable re-ranks it and Start connects the scroll list, which then pulls its rows through
 * SetCell. InitListTopRank must run before Awake, which copies the top three into their views.
 * After a change to the window, ReloadData or RefreshIndex is needed for the visible cells to
 * follow.
 */
#include "battle/leaderboard/rank_panel.h"

#include <limits>

#include "battle/seams/i_battle_ads.h"
#include "battle/seams/i_battle_analytics.h"
#include "battle/seams/i_tournament_shell.h"
#include "battle/leaderboard/my_rank_data.h"
#include "battle/tournament/tournament_services.h"
#include "cards/progress/data_manager.h"
#include "framework/ui/ui_factory.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/prefs.h"

namespace {

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx), so the name limit is not a
// byte limit: "é" is two bytes, 0xC3 0xA9, and counts as 1.
size_t Utf8Length(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

void Log(const char* uiName) {
    TournamentServices::Analytics().LogEvent(RankPanel::kEvent, SdkParams{{"ui_name", std::string(uiName)}});
}

}  // namespace

// Copies the layout and the row looks only. The window, the random source, the warning handle and
// wired_ start at their defaults, so the copy wires its own buttons and builds its own rows in
// Awake. A new layout field has to be added here, and in RemapReferences too when it is a Ref.
RankPanel::RankPanel(const RankPanel& other)
    : Dialog(other),
      _btnBack(other._btnBack),
      inputNameDialog(other.inputNameDialog),
      updateNameBtn(other.updateNameBtn),
      m_CloseInputBtn(other.m_CloseInputBtn),
      nametxt(other.nametxt),
      m_WarningName(other.m_WarningName),
      m_WarningText(other.m_WarningText),
      _recyclableScrollRect(other._recyclableScrollRect),
      topRanks(other.topRanks),
      bgImgYou(other.bgImgYou),
      bgImgOther(other.bgImgOther) {}

// The top three are drawn before the rank from the same source, so swapping the two steps changes
// the results for a given seed.
void RankPanel::InitListTopRank(platform::Random& random) {
    const CustomDataRank table;
    listTopRank = LeaderboardRule::MakeTopRank(table, random);
    MyRankData::SetSttRank(LeaderboardRule::RollRank(random));
}

void RankPanel::Awake() {
    // Seeding must come before InitListUser, which draws from cosmetic_. One draw is taken from
    // the engine's source; the window's later draws leave that source alone.
    cosmetic_.InitState(platform::Engine::Current().Random().Range(0, std::numeric_limits<int>::max()));
    if (!wired_) {
        wired_ = true;
        platform::Ref<RankPanel> self(this);
        auto wire = [self](const platform::Ref<platform::ui::Button>& button, void (RankPanel::*action)()) {
            if (button) button->onClick.AddListener([self, action] {
                if (self) (self.Get()->*action)();
            });
        };
        wire(_btnBack, &RankPanel::Back);
        wire(updateNameBtn, &RankPanel::UpdateName);
        wire(m_CloseInputBtn, &RankPanel::CloseInputName);
    }
    if (m_WarningName) m_WarningName->SetActive(false);
    InitListUser();
}

void RankPanel::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_btnBack);
    map.Remap(inputNameDialog);
    map.Remap(updateNameBtn);
    map.Remap(m_CloseInputBtn);
    map.Remap(nametxt);
    map.Remap(m_WarningName);
    map.Remap(m_WarningText);
    map.Remap(_recyclableScrollRect);
    for (auto& top : topRanks) map.Remap(top);
    wired_ = false;
}

void RankPanel::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    TournamentServices::Ads().ShowBanner(kBannerPlacement);
}

void RankPanel::OnEnable() {
    if (inputNameDialog) inputNameDialog->SetActive(MyRankData::PlayerName().empty());
    if (!m_ListUser.empty()) {
        UpdateRank();
        ScrollToYourRank();
    }
}

void RankPanel::Start() {
    // The list needs its data source before it can be scrolled to a row.
    if (_recyclableScrollRect) _recyclableScrollRect->Initialize(this);
    ScrollToYourRank();
}

void RankPanel::InitListUser() {
    for (size_t i = 0; i < topRanks.size(); ++i)
        if (topRanks[i]) topRanks[i]->Initialized(listTopRank[i]);
    int32_t rank = MyRankData::sttRank();
    // 0 is also the default of sttRank, so it stands for "no rank yet". The rolled number is
    // stored so that LeaderBoardPVPDialog shows the same rank.
    if (rank == 0) {
        rank = LeaderboardRule::RollRank(cosmetic_);
        MyRankData::SetSttRank(rank);
    }
    const LeaderboardRule::Player player{MyRankData::DisplayName("You"), MyRankData::countryCode(), MyRankData::avrtar(),
                                         DataManager::Instance()->ScorePVP(), rank};
    m_ListUser = LeaderboardRule::MakeWindow(player, customDataRank, cosmetic_);
    // Awake runs before Start, so on the first build the list has no data source yet and the
    // reload is skipped; Initialize in Start picks the rows up.
    if (_recyclableScrollRect && _recyclableScrollRect->IsInitialized()) _recyclableScrollRect->ReloadData();
}

void RankPanel::UpdateRank() {
    MyRankData::SetSttRank(
        LeaderboardRule::UpdateRank(m_ListUser, DataManager::Instance()->ScorePVP(), customDataRank, cosmetic_));
    if (_recyclableScrollRect && _recyclableScrollRect->IsInitialized()) _recyclableScrollRect->ReloadData();
}

void RankPanel::SetCell(platform::ui::RectTransform& cell, int index) {
    auto* row = cell.gameObject().GetComponent<RankObject>();
    // The negative test comes before the cast, which would turn -1 into a huge index.
    if (!row || index < 0 || static_cast<size_t>(index) >= m_ListUser.size()) return;
    row->Initialized(m_ListUser[static_cast<size_t>(index)]);
    // A cell may have shown another row before, so the full style is set on each bind; otherwise
    // the player's look could stay on a different row.
    const RowStyle& style = index == LeaderboardRule::kPlayerRow ? bgImgYou : bgImgOther;
    if (row->bgImg) row->bgImg->SetStyle(style.kind, style.variation);
    if (row->indexTxt) Tolm::Ui::ApplyTextStyle(row->indexTxt.Get(), style.rankText);
    if (row->nameTxt) Tolm::Ui::ApplyTextStyle(row->nameTxt.Get(), style.nameText);
    if (row->rankPointTxt) Tolm::Ui::ApplyTextStyle(row->rankPointTxt.Get(), style.pointsText);
    // The region code takes the rank's style, except that "number" is replaced by "caption": other
    // rows get "caption", the player's row keeps "tab_selected".
    if (row->flagTxt) Tolm::Ui::ApplyTextStyle(row->flagTxt.Get(), style.rankText == "number" ? "caption" : style.rankText);
}

void RankPanel::ScrollToYourRank() {
    if (_recyclableScrollRect) _recyclableScrollRect->ScrollToIndex(kFirstRowShown);
}

void RankPanel::UpdateYourRank() {
    if (_recyclableScrollRect) _recyclableScrollRect->RefreshIndex(LeaderboardRule::kPlayerRow);
}

void RankPanel::UpdateName() {
    // A missing input field reads as empty text and ends in the empty-name warning. Both checks
    // return before anything is logged, stored or paid.
    const std::string typed = nametxt ? nametxt->GetText() : std::string();
    const size_t length = Utf8Length(typed);
    if (length == 0) {
        Warn(kEmptyNameWarning);
        return;
    }
    if (length > static_cast<size_t>(kMaxNameLength)) {
        Warn(kLongNameWarning);
        return;
    }
    Log("update_name");
    MyRankData::SetPlayerName(typed);
    platform::Prefs::Save();
    if (inputNameDialog) inputNameDialog->SetActive(false);
    // SetCell reads names from m_ListUser and not from MyRankData, so the window's copy must
    // change before the row is refreshed.
    if (m_ListUser.size() > static_cast<size_t>(LeaderboardRule::kPlayerRow))
        m_ListUser[LeaderboardRule::kPlayerRow].name = typed;
    UpdateYourRank();
    TournamentServices::Shell().AddGem(2, 0.0f);
}

void RankPanel::CloseInputName() {
    Log("close_update_name");
    if (inputNameDialog) inputNameDialog->SetActive(false);
}

void RankPanel::Back() {
    Log("back");
    Hide();
    TournamentServices::Shell().ShowHome(false);
}

void RankPanel::Warn(const std::string& message) {
    if (m_WarningText) m_WarningText->SetText(message);
    // An earlier countdown is stopped first, or it would hide the new message too soon: a second
    // warning 1.5 s after the first would vanish after 0.5 s.
    if (warning_.Valid()) StopRoutine(warning_);
    warning_ = StartRoutine(ShowWarning());
}

platform::Routine RankPanel::ShowWarning() {
    if (m_WarningName) m_WarningName->SetActive(true);
    co_yield platform::WaitForSeconds{2.0f};
    if (m_WarningName) m_WarningName->SetActive(false);
    // Clears the handle so that the next Warn does not try to stop a finished routine.
    warning_ = {};
}
