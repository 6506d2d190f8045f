// GameplayMiniGameDialog: the in-game screen over a running card game: the countdown bar with its
// star milestones (ProgressBar), the skip button that wins the level through a rewarded ad, the
// coin burst the games fire when a set is done, and a banner ad. The loader opens it with every
// other dialog hidden and calls InitMiniGame; the base EndGame stops it (EndMiniGame); the games
// call PlayVFX and GetStarLevel.
//
//   InitMiniGame(60, 1.5f):
//     now     the bar out of sight (scale 0, at (0, -1000, 0)), the skip hidden, the dimmed
//             background (the theme's overlay) shown, the bar's countdown set up (counting
//             allowed after 1.5 s)
//     +1 s    the bar's show animation; the background fades out over 0.25 s after 1.25 s more
//     +5 s    the skip button shows, unless the level is decided by then
//   (game time; a new InitMiniGame drops the steps still due of the one before)
//
// Skip (the skip button): a rewarded ad at "minigame_victory_reward_x" is asked for first; only
// when it reports ShowOk and earned, and the same level is still undecided, the game's routines
// are stopped (SkipLevel) and EndGame runs with a callback (status "skip"), so its end sequence
// opens the win dialog. Any other outcome shows the shell's toast and leaves the level exactly as
// it was, the skip still there. While the ad runs the button does nothing more.
//
// Once the current level is decided (over, or its completion pending) the skip button hides and
// stays hidden for that level. Main thread only.
#pragma once

#include <cstdint>

#include "minigames/i_mini_game_screen.h"
#include "framework/dialog/dialog.h"
#include "framework/utils/request_gate.h"
#include "minigames/progress_bar.h"
#include "platform/anim/particle_system.h"
#include "platform/math/vector3.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

class GameplayMiniGameDialog : public Tolm::Dialog, public IMiniGameScreen {
public:
    static constexpr const char* kBannerPlacement = "minigame_dialog";
    static constexpr const char* kSkipPlacement = "minigame_victory_reward_x";
    static constexpr float kShowBarDelay = 1.0f;
    static constexpr float kShowSkipDelay = 5.0f;
    static constexpr float kBackgroundFadeDelay = 1.25f;
    static constexpr float kBackgroundFadeSeconds = 0.25f;

    // ---- template references ----
    platform::Ref<ProgressBar> progressBar;
    platform::Ref<platform::ui::Button> buttonSkip;
    platform::Ref<platform::ui::Graphic> imgBackground;  // its look comes from the theme
    platform::Ref<platform::ParticleSystem> vfx;  // the coin burst, a child of a UI rectangle

    GameplayMiniGameDialog() = default;
    // A copy takes the references, not the running steps or the pending skip.
    GameplayMiniGameDialog(const GameplayMiniGameDialog& other);

    // Binds the skip button.
    void Awake() override;
    // Hides the skip button as soon as the current level is decided.
    void Update() override;
    // The dialog's show; the coin burst's object off; the banner at "minigame_dialog".
    void Show(Action onShow = {}) override;
    void Hide(Action onHide = {}) override;

    // Sets the screen up for a level of `totalTime` seconds whose countdown may start after
    // `delay` seconds (see above).
    void InitMiniGame(int32_t totalTime, float delay);
    void ShowProgressBar();
    void ShowSkipBtn();
    // Stops the countdown and hides the skip.
    void EndMiniGame() override;
    // The bar's star count (1 without a bar).
    int32_t GetStarLevel() const override;
    // The coin burst at a world position, with its coin sounds (a running series is replaced).
    void PlayVFX(platform::Vector3 worldPosition) override;
    // The skip (see above).
    void OnClickSkips();

    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Routine CoinSounds(int32_t count);
    void SetSkipVisible(bool visible);

    Tolm::RequestGate skipAd_;  // the skip ad asked for and not answered yet
    platform::RoutineHandle coinSounds_;
    platform::Random cosmeticRandom_{0x5eed};  // the coin-sound count; never the rules' stream
};
