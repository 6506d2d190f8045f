// MiniGameDialog: the mini-game hub, from which the card games, the runner and the tournament are
// entered. It holds the four game buttons (JigsawPuzzles, MatchPuzzle, SortPuzzle, MatchPair, in
// that order), the runner's button (_btnSelectMiniGame, CardEvolution, a banner of its own), the
// tournament button and a preview of a tournament win's reward; a carousel (ScrollViewController)
// pages through the tournament and the four games and drives one Play button.
//
//   Tolm::DialogManager::Show<MiniGameDialog>(true);
//
// When created: each button gets its game (SetGame), the runner's button is activated, and the
// bottom bar's back button is set to OnClickBackHome.
// Show, in order: the dialog's show; the shell's tutorial flag cleared; UpdateUnlock on the four
// game buttons, the runner's and the tournament's; the gift-box button hidden; the back button
// shown only from the second mini-game play on; the banner "minigame"; the preview of a win at the
// current score (gold x ResData::MulNumVisualGold, gems, one ticket, the score); the carousel's
// Play button refreshed for the centred item. Main thread only.
#pragma once

#include <array>
#include <cstdint>

#include "cards/progress/e_mini_game.h"
#include "framework/dialog/dialog.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

class ScrollViewController;
class SelectMiniGameButton;
class SelectPvp;

class MiniGameDialog : public Tolm::Dialog {
public:
    static constexpr const char* kBannerPlacement = "minigame";
    // The game of each of _selectMiniGameButtons.
    static constexpr std::array<EMiniGame, 4> kGameOrder{EMiniGame::JigsawPuzzles, EMiniGame::MatchPuzzle,
                                                         EMiniGame::SortPuzzle, EMiniGame::MatchPair};
    // The label number of the runner's button.
    static constexpr int32_t kRunnerIndex = 4;

    // ---- template references ----
    platform::Ref<SelectMiniGameButton> _btnSelectMiniGame;  // the runner's
    std::array<platform::Ref<SelectMiniGameButton>, 4> _selectMiniGameButtons;
    platform::Ref<SelectPvp> _selectPvpButtons;
    platform::Ref<platform::Component> _bottomControls;  // an IBottomControls; optional
    platform::Ref<platform::GameObject> _battleUI;       // the tournament reward preview
    platform::Ref<platform::ui::Text> _gold, _gem, _ticket, _point;
    platform::Ref<platform::ui::ScrollRect> _scrollRectEx;
    platform::Ref<ScrollViewController> _carousel;  // optional

    MiniGameDialog() = default;
    MiniGameDialog(const MiniGameDialog& other) = default;

    // Builds the buttons (see above).
    void Awake() override;
    void Show(Action onShow = {}) override;
    void Hide(Action onHide = {}) override;

    void SetBattleUIData(int32_t gold, int32_t gem, int32_t ticket, int32_t point);
    void SetBattleUIStatus(bool isShow);
    // The carousel's horizontal position, 0 to 1; the carousel centres the item there at once.
    void ScrollToPos(float position);
    void Test(float position) { ScrollToPos(position); }
    // Hides the hub and clicks the game button of that index (0 to 3).
    void GotoMiniGame(int32_t index);
    // Hides the hub; the gift-box button and the home screen shown without hiding other dialogs.
    void OnClickBackHome();
    // The carousel's Play button for the centred item's current lock state.
    void RefreshPlayButton();

    void RemapReferences(const platform::CloneMap& map) override;
};
