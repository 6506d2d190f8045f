// CardEvolution: the card-evolution runner, the fifth mini-game (EMiniGame CardEvolution). The
// player's card runs along a track; the player steers it sideways through star pick-ups and gates
// that raise or lower its level and rarity and past saws and obstacles that lower them. At the
// finish it meets an enemy card in a short duel whose outcome is drawn there: always a win on
// runner levels 1 and 2, afterwards a 30 % chance (RunnerDuelRule); nothing collected on the
// track enters it. A win pays the three-star reward and raises the runner level
// ("card_evolution"); a loss pays the one-star reward as consolation and keeps it.
//
// Road (the loader makes it from one of its track variants):
//   Init       the runner's music; the sky; the main camera object off (the track's own camera
//              shows it); two different pictures drawn for the cards (rules stream) and the
//              finish prepared with the same indexes; the loading overlay taken down so the start
//              button can be pressed; state Start.
//   start      a pointer down on the start button hides its panel and calls StartGame: the play
//              counter + 1, the field of view to 65 over 0.35 s, Playing, "level_start", the
//              user property "level_num_start". The path follower moves the card only in Playing.
//   finish     the card's "Finish" trigger calls SpawnPvp: the camera rig to the duel pose over
//              1 s, the outcome drawn, the cards brought in (1.5 s), the creatures and UIStats
//              shown, the duel (11.5 s), then EndGame (a win) or FaildGame (a loss).
//   the end    state End, "level_completed" ("num_star" "0"), the end counter + 1 and
//              "level_num_completed", the result dialog over every other dialog; a win raises the
//              level. The result dialog releases the runner through the loader (Destroyed), which
//              switches the main camera object back on.
// No in-game screen, countdown, skip or play seconds. A level ends once: a second end (the
// developer win key during the duel, a second finish trigger) does nothing, and StartGame acts
// only on a prepared runner that has not started. A track with fewer than two card pictures
// cannot be played: Init releases it and goes back to the hub with the loader's toast.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cards/progress/i_game_state.h"
#include "minigames/i_mini_game_level_state.h"
#include "minigames/mini_game_streams.h"
#include "minigames/runner/camera_holder.h"
#include "minigames/runner/card_minigame_evolution.h"
#include "minigames/runner/e_runner_state.h"
#include "minigames/runner/finish_line.h"
#include "minigames/runner/pointer_down_trigger.h"
#include "minigames/runner/runner_stats_panel.h"
#include "platform/component.h"
#include "platform/date_time.h"
#include "platform/object.h"
#include "platform/ui/sprite.h"

class CardEvolution : public platform::Component, public IGameState, public IMiniGameLevelState {
public:
    using SpritePtr = std::shared_ptr<const platform::ui::Sprite>;

    static constexpr const char* kGameMode = "card_evolution";
    static constexpr const char* kSkyboxPath = "skybox";
    static constexpr float kStartFov = 65.0f;
    static constexpr float kStartFovSeconds = 0.35f;
    static constexpr float kRigMoveSeconds = 1.0f;
    static constexpr platform::Vector3 kRigDuelPosition{0.414f, 0.219f, 0.034f};
    static constexpr platform::Vector3 kRigDuelRotation{17.906f, -67.257f, 0.6f};
    static constexpr int32_t kWinStars = 3;
    static constexpr int32_t kLossStars = 1;

    // ---- scene data ----
    platform::Ref<CardMinigameEvolution> cardEvolution;
    platform::Ref<CardMinigameEvolution> enemyCardEvolution;
    ERunnerState gameState = ERunnerState::None;
    platform::Ref<FinishLine> finishLine;
    platform::Ref<CameraHolder> cameraFollow;
    platform::Ref<RunnerStatsPanel> UIStats;
    platform::Ref<PointerDownTrigger> btnStart;
    std::vector<SpritePtr> spriteCardIcons;  // at least two
    platform::DateTime timeStartGame;  // local, for the record; durations use startSteady_

    // ---- the run ----
    double startSteady_ = 0;  // unscaled engine seconds at the start
    MiniGameStreams streams;
    int32_t playerPicture = -1;
    int32_t enemyPicture = -1;

    CardEvolution() = default;
    CardEvolution(const CardEvolution& other) = default;

    bool isPlaying() const { return gameState == ERunnerState::Playing; }
    // The finish duel has begun (the outcome is drawn).
    bool IsFinishing() const { return finishing_; }
    bool PlayerWon() const { return playerWins_; }

    // Adds the start button's entry: a pointer down hides its panel and starts the run.
    void Awake() override;

    void Init(Callback onInit = {}) override;
    void StartGame(Callback onStart = {}) override;
    // The win; with a callback the analytics status is "skip". The callback does not run.
    void EndGame(Callback onEndGame = {}) override;
    void Destroyed(Callback callback = {}) override;
    void SkipLevel(Callback onSkip = {}) override { (void)onSkip; }
    void OnShowTut() override {}

    // The finish (the player's "Finish" trigger).
    void SpawnPvp();
    // The loss.
    void FaildGame();
    void LogEventCompleted(const char* status);

    bool IsLevelDecided() const override { return finishing_ || gameState == ERunnerState::End; }
    bool IsLevelInPlay() const override { return isPlaying() && !IsLevelDecided(); }

    void RemapReferences(const platform::CloneMap& map) override;

private:
    // A track that cannot be played (fewer than two pictures): released, the hub with a toast.
    void CloseUnplayable();
    void OnCardsInPlace();
    void OnDuelEnded();
    // The shared end: End, the event, the end counter and its user property. False when the level
    // has already ended.
    bool FinishRun(const char* status);
    int32_t PlayedSeconds() const;
    void MainCamera(bool active);

    bool finishing_ = false;
    bool playerWins_ = false;
    bool started_ = false;
};
