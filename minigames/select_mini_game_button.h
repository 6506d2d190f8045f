// SelectMiniGameButton: one game's button in the mini-game hub: its name, level and points, its
// lock, a one-time unlock animation, and on click the choice logged and the game loaded.
//
//   button->SetGame(EMiniGame::SortPuzzle, 2);   // label "3. Sort Cards", icon of the game
//   button->UpdateUnlock();                      // on every show of the hub
//
// UpdateUnlock, in order: isUnlock by HubUnlockRule; the tutorial hand and the border hidden;
// _txtSTT1 shows the level minus 1 (the runner's CardEvolutionLevel; TileMatch 0). Locked: the
// lock cover shows, the button is not interactable, the lock animation is off. Unlocked before
// (IsLockPreviewUnlock set): the cover and the border hidden. Unlocked now for the first time: the
// flag is stored; MatchPair makes the hub's carousel jump to 1, SortPuzzle to 0.75; then in real
// time, 0.5 s later "ui_unlock_new_mode" plays and the lock animation runs, and 0.5 s after that
// the burst plays, the cover hides, the hand shows with the border, and the hub refreshes its Play
// button (a show while the lock is still opening leaves the cover to it). Unlocked either way:
// the button is interactable.
//
// OnClickMiniGame refuses a locked game (the carousel's Play may still point at one); otherwise it
// logs "minigame_select" with "game_mode" (the game's name in lower case) and "total_num_play",
// plays "ui_click" and asks the loader for the game. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "cards/progress/e_mini_game.h"
#include "framework/tutorial/tutorial.h"
#include "platform/anim/particle_system.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class MiniGameDialog;

class SelectMiniGameButton : public platform::Component {
public:
    // Prefix of the stored one-time unlock flag; the EMiniGame name follows.
    static constexpr const char* kLockPreviewKey = "IsLockPreviewUnlock";
    static constexpr float kUnlockSoundDelay = 0.5f;  // real seconds after the show
    static constexpr float kUnlockOpenDelay = 1.0f;
    static constexpr float kMatchPairJump = 1.0f;     // carousel positions of the first unlocks
    static constexpr float kSortPuzzleJump = 0.75f;

    // ---- template references ----
    platform::Ref<platform::ui::Text> _txtNameGame;
    platform::Ref<platform::ui::Text> _txtSTT1;   // levels completed (tournament: wins)
    platform::Ref<platform::ui::Button> _btnSelectGame;
    platform::Ref<platform::ui::Image> iconMinigame;
    platform::Ref<platform::GameObject> _lockGame;
    platform::Ref<platform::Component> _animLock;  // the lock-opening animation, runs while enabled
    platform::Ref<platform::ParticleSystem> _vfxUnlockLock;  // optional
    platform::Ref<Tutorial> tutorial;                         // optional hand after the unlock
    platform::Ref<platform::ui::Text> txtPoint;
    platform::Ref<platform::ui::Text> txtLevel;               // optional
    platform::Ref<platform::ui::Image> imgBoder;              // optional
    platform::Ref<MiniGameDialog> hub;                        // set by the hub

    // ---- state ----
    EMiniGame _game = EMiniGame::CardEvolution;
    bool isUnlock = false;

    SelectMiniGameButton() = default;
    SelectMiniGameButton(const SelectMiniGameButton& other) = default;

    // Binds the button's click to OnClickMiniGame.
    void Awake() override;
    // Refreshes the level and points texts.
    void OnEnable() override;

    EMiniGame Game() const { return _game; }
    // The game, its label ("<index + 1>. <display name>"), the lock animation off, the game's icon.
    virtual void SetGame(EMiniGame game, int32_t index);
    virtual void UpdateUnlock();
    virtual void OnClickMiniGame();

    int32_t IsLockPreviewUnlock() const;
    void SetIsLockPreviewUnlock(int32_t value);

    void RemapReferences(const platform::CloneMap& map) override;

protected:
    void SetLockCover(bool shown);
    void SetLockAnimation(bool running);
    void SetInteractable(bool value);
    void HideTutorialHand();
    void RefreshTexts();

private:
    void PlayFirstUnlock();

    // The first unlock's lock is still to open: a show in the meantime (the dialog manager shows a
    // dialog it has just made twice) leaves the cover to the animation.
    bool unlockOpening_ = false;
};
