/*
 * Connects the hub's buttons, back bar and carousel to the mini-game services. Awake does the
 * wiring that lasts, giving the buttons their hub and game, while Show reads again what can differ
 * between visits: locks, play count, reward and score. Leaving goes through GotoMiniGame or
 * OnClickBackHome, which both hide the hub before anything else.
 */
#include "minigames/mini_game_dialog.h"

#include <string>

#include "cards/progress/data_manager.h"
#include "minigames/i_bottom_controls.h"
#include "minigames/i_mini_game_ads.h"
#include "minigames/i_mini_game_shell.h"
#include "minigames/i_mini_game_tournament.h"
#include "minigames/mini_game_coins.h"
#include "minigames/mini_game_services.h"
#include "minigames/scroll_view_controller.h"
#include "minigames/select_mini_game_button.h"
#include "minigames/select_pvp.h"

namespace {

// The preview's tickets per win.
constexpr int32_t kPreviewTickets = 1;
constexpr int32_t kBackButtonFromPlays = 2;

// A hidden text keeps its former number, since the text is rewritten only when shown.
void SetNumber(const platform::Ref<platform::ui::Text>& text, int32_t value, bool shown) {
    if (!text) return;
    text->gameObject().SetActive(shown);
    if (shown) text->SetText(std::to_string(value));
}

}  // namespace

void MiniGameDialog::Awake() {
    // A missing button is skipped without shifting the others: i selects the game and is also the
    // label number, so slot 2 stays SortPuzzle even if slot 1 is empty.
    for (size_t i = 0; i < _selectMiniGameButtons.size(); ++i) {
        if (!_selectMiniGameButtons[i]) continue;
        _selectMiniGameButtons[i]->hub = this;
        _selectMiniGameButtons[i]->SetGame(kGameOrder[i], static_cast<int32_t>(i));
    }
    if (_btnSelectMiniGame) {
        _btnSelectMiniGame->hub = this;
        _btnSelectMiniGame->SetGame(EMiniGame::CardEvolution, kRunnerIndex);
        _btnSelectMiniGame->gameObject().SetActive(true);
    }
    if (_selectPvpButtons) _selectPvpButtons->hub = this;
    // The callback holds a plain pointer to this hub, so the bar must not call it after the hub is
    // gone.
    if (auto* bar = dynamic_cast<IBottomControls*>(_bottomControls.Get())) bar->AddOnBackClick([this] { OnClickBackHome(); });
}

void MiniGameDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    IMiniGameShell& shell = MiniGameServices::Shell();
    shell.ClearTutorialProgress();
    for (auto& button : _selectMiniGameButtons) {
        if (button) button->UpdateUnlock();
    }
    if (_btnSelectMiniGame) _btnSelectMiniGame->UpdateUnlock();
    if (_selectPvpButtons) _selectPvpButtons->UpdateUnlock();
    shell.ShowGiftBoxButton(false);
    DataManager* data = DataManager::Instance();
    if (auto* bar = dynamic_cast<IBottomControls*>(_bottomControls.Get()))
        bar->ActiveButtonBack(data->CountPlayMiniGame() >= kBackButtonFromPlays);
    MiniGameServices::Ads().ShowBanner(kBannerPlacement);
    const IMiniGameTournament::WinReward reward = MiniGameServices::Tournament().PvpWinReward();
    SetBattleUIData(reward.gold, reward.gem, kPreviewTickets, data->ScorePVP());
    // Comes after the UpdateUnlock calls because the Play button reflects the centred item's lock
    // state.
    RefreshPlayButton();
}

void MiniGameDialog::Hide(Action onHide) { Dialog::Hide(std::move(onHide)); }

void MiniGameDialog::SetBattleUIData(int32_t gold, int32_t gem, int32_t ticket, int32_t point) {
    // Gold and gems disappear at 0 or below, while tickets and score are shown even at 0.
    SetNumber(_gold, MiniGameCoins::Shown(gold), gold > 0);
    SetNumber(_gem, gem, gem > 0);
    SetNumber(_ticket, ticket, true);
    SetNumber(_point, point, true);
}

void MiniGameDialog::SetBattleUIStatus(bool isShow) {
    if (_battleUI) _battleUI->SetActive(isShow);
}

void MiniGameDialog::ScrollToPos(float position) {
    if (!_scrollRectEx) return;
    // The position is read back from the view for the carousel, so both work from the value the
    // view holds.
    _scrollRectEx->SetHorizontalNormalizedPosition(position);
    // The view reports its move late in the frame, and not at all on the frame it is shown, so the
    // carousel hears of the jump at once.
    if (_carousel) _carousel->OnScrollRectValueChanged({_scrollRectEx->HorizontalNormalizedPosition(), 0.0f});
}

void MiniGameDialog::GotoMiniGame(int32_t index) {
    Hide();
    // The hub is already hidden here, so an index out of range closes it and starts nothing. The
    // runner's index 4 is out of range too.
    if (index < 0 || index >= static_cast<int32_t>(_selectMiniGameButtons.size())) return;
    if (auto& button = _selectMiniGameButtons[static_cast<size_t>(index)]) button->OnClickMiniGame();
}

void MiniGameDialog::OnClickBackHome() {
    Hide();
    IMiniGameShell& shell = MiniGameServices::Shell();
    // Undoes the hiding done in Show.
    shell.ShowGiftBoxButton(true);
    shell.ShowHome(false);
}

void MiniGameDialog::RefreshPlayButton() {
    if (_carousel) _carousel->RefreshPlayButton();
}

// The defaulted copy constructor copies the references as they are, so each is passed to the map
// here; a reference added to the class needs its own line.
void MiniGameDialog::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_btnSelectMiniGame);
    for (auto& button : _selectMiniGameButtons) map.Remap(button);
    map.Remap(_selectPvpButtons);
    map.Remap(_bottomControls);
    map.Remap(_battleUI);
    for (auto* text : {&_gold, &_gem, &_ticket, &_point}) map.Remap(*text);
    map.Remap(_scrollRectEx);
    map.Remap(_carousel);
}
