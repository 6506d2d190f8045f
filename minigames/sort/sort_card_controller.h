// SortCardController: the sort game (EMiniGame SortPuzzle). The loader creates it and calls
// StartGame; it builds the board at once (SortBoardGenerator, then one SortHolder per stack, the
// rest empty), opens play 3 s later, turns taps into selections and moves, counts completed
// classes and ends the level when every class is done.
//
// Road of a level:
//   StartGame   streams reseeded; the card games' start sequence (sort values); Init (the board);
//               3 s of game time later GamePlay: taps count from then on.
//   Init        the generator on the stored sort level's difficulty (rules stream); no class
//               cards: the game closes to the hub with a toast (MiniGameNoDeal). Else the board
//               routine: holder i at (spacing.x * (i % columns), 0, spacing.y * (i / columns)),
//               each filled before the next; 0.15 s after the last the tutorial hand when two
//               holders show the same class on top.
//   taps        (GamePlay, the press of the primary pointer) a ray from the main camera through
//               the pointer on the layers "Card" and "CardHolder" names a holder; a busy holder or
//               none is ignored. Nothing selected: a non-empty holder is selected and its top run
//               raised. The selected one again: lowered. Another: the run moves onto it (any move
//               is allowed).
//   OnComplete  one class done (from a holder's check); the last one ends the level at once.
//   EndGame     the card games' end sequence (sort values), the win effect and
//               "minigame_win_firework", and 2 s of game time later the win dialog.
// Waits are game time on routines of this controller (a skip stops them); the holders' checks
// and the cards' motions run on themselves. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "minigames/base_mini_game.h"
#include "minigames/mini_game_streams.h"
#include "minigames/so_lv_diff_sort_card.h"
#include "minigames/sort/sort_board_generator.h"
#include "minigames/sort/sort_holder.h"
#include "platform/math/vector2.h"

class SortCardController : public BaseMiniGame {
public:
    static constexpr float kPlayDelay = 3.0f;
    static constexpr float kTutorialDelay = 0.15f;
    static constexpr float kWinDialogDelay = 2.0f;

    // ---- template references and editor data ----
    platform::Ref<SortHolder> SortHolderPref;
    platform::Vector2 holderSpacing{3, 3};  // x along a row (local x), y between rows (local z)
    int32_t holderCollums = 3;
    platform::AudioClipRef sfxSelectStack, sfxDownStack, sfxTranferCard, sfxBreakCard;

    // ---- the generator's state (SortBoardGenerator) ----
    int32_t cardNumber = 0;   // classes: completions needed to win
    int32_t classNumber = 0;
    int32_t holder = 0;
    int32_t stack = 0;
    std::vector<StackClass> stackClasses;
    // ---- play ----
    int32_t currentStackComplete = 0;
    std::vector<platform::Ref<SortHolder>> listSortHolder;  // by number
    int layerTarget = 0;                                     // "Card" and "CardHolder"
    MiniGameStreams streams;

    SortCardController() = default;
    SortCardController(const SortCardController& other) = default;

    int32_t CurrentLevel() const;
    // The selected holder, or null.
    SortHolder* CurrentSortHolder() const { return currentSortHolder_.Get(); }

    void StartGame(Callback onStart = {}) override;
    void Init(Callback onInit = {}) override;
    void EndGame(Callback onEndGame = {}) override;
    void MiniGameHandle() override;
    // One class completed (see above); `millisecDelay` is the holders' hook and not waited for.
    void OnComplete(int32_t millisecDelay) override;
    void ShowTutorial() override;
    void OnShowTut() override;
    void HideTutorial() override;

    // The holder the ray names, -1 for none.
    int32_t GetHolder(const platform::Ray& ray) const;
    SortHolder* SpawnHolder();
    void ShowRewardDialog();
    void SetTutPos(SortHolder* from);
    // Among the other holders, the last whose top card pairs with `from`'s; null for none.
    SortHolder* GetCompareHighestCard(SortHolder* from) const;
    // The first holder i of a pair (i from the front half, j from the back half) whose top cards
    // pair; null for none.
    SortHolder* GetPairSortHolder() const;

    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Routine InitHolder();
    platform::Routine ShowRewardLater();

    std::optional<SortBoard> board_;
    platform::Ref<SortHolder> currentSortHolder_;
};
