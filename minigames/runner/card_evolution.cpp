/*
 * Drives one run of the runner from preparation to reward. Init picks the pictures and enters
 * Start, StartGame enters Playing, and SpawnPvp settles the winner and begins the duel. Callbacks
 * then lead through OnCardsInPlace and OnDuelEnded to EndGame or FaildGame, which both reach End
 * through FinishRun. gameState, started_ and finishing_ keep these steps from happening twice;
 * Destroyed gives the main camera back and releases the track.
 */
#include "minigames/runner/card_evolution.h"

#include <limits>
#include <string>

#include "cards/progress/data_manager.h"
#include "cards/progress/tracking_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "minigames/data_mini_game_manager.h"
#include "minigames/faild_minigame_dialog.h"
#include "minigames/game_collection_manager.h"
#include "minigames/i_mini_game_analytics.h"
#include "minigames/i_mini_game_shell.h"
#include "minigames/mini_game_coins.h"
#include "minigames/mini_game_dialog.h"
#include "minigames/mini_game_services.h"
#include "minigames/played_seconds.h"
#include "platform/time.h"
#include "minigames/reward_mini_game_dialog.h"
#include "minigames/runner/runner_duel_rule.h"
#include "minigames/runner/runner_trigger_rule.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/templates.h"
#include "platform/tween/transform_tweens.h"

void CardEvolution::Awake() {
    if (!btnStart) return;
    platform::Ref<CardEvolution> self(this);
    platform::Ref<PointerDownTrigger> button(btnStart);
    btnStart->AddEntry([self, button] {
        // Presses before Init has finished, or after the run has begun, are ignored and leave the
        // panel alone.
        if (!self || !button || self->gameState != ERunnerState::Start) return;
        if (platform::Transform* panel = button->transform().Parent()) panel->gameObject().SetActive(false);
        self->StartGame();
    });
}

void CardEvolution::Init(Callback onInit) {
    (void)onInit;
    // Must come before the first draw: the pictures below and the duel's outcome in SpawnPvp both
    // come from streams.rules.
    streams.Reseed(platform::Engine::Current().Random());
    AudioManager* audio = AudioManager::Instance();
    audio->PlayMusic(audio->cardEvilutionMusic, 1.0f);
    if (platform::GameObject* sky = platform::Engine::Current().Templates().Instantiate(kSkyboxPath, &transform())) {
        sky->transform().SetPosition(platform::Vector3::zero);
    }
    // The main camera stays off for as long as the track exists; Destroyed turns it on again.
    MainCamera(false);
    // With a single picture the loop below could never find a different one for the enemy and
    // would not end.
    if (spriteCardIcons.size() < 2) {
        CloseUnplayable();
        return;
    }
    const int count = static_cast<int>(spriteCardIcons.size());
    playerPicture = streams.rules.Range(0, count);
    // Draws again until the pictures differ, so each remaining one is equally likely: with 4
    // pictures and the player on 2, the enemy gets 0, 1 or 3.
    do {
        enemyPicture = streams.rules.Range(0, count);
    } while (enemyPicture == playerPicture);
    if (cardEvolution) cardEvolution->Init(spriteCardIcons[static_cast<size_t>(playerPicture)]);
    if (enemyCardEvolution) enemyCardEvolution->Init(spriteCardIcons[static_cast<size_t>(enemyPicture)]);
    if (finishLine) finishLine->Init(this, playerPicture, enemyPicture);
    if (UIStats) UIStats->Hide();
    // Set last, because this state is what lets StartGame through; the early return above never
    // reaches it.
    gameState = ERunnerState::Start;
    // The runner draws its own view and waits for its start button: the overlay would cover it.
    MiniGameServices::Shell().HideLoadingOverlay({});
}

void CardEvolution::CloseUnplayable() {
    // Two different pictures are needed; a track without them cannot be played: back to the hub.
    platform::Log::Warning("CardEvolution: the track has fewer than two card pictures; back to the hub");
    AudioManager::Instance()->StopMusic();
    MiniGameServices::Shell().PlayMainMusic();
    Destroyed();
    // The callback captures nothing from the runner, which Destroyed has already released. The hub
    // and the notice wait for the overlay to go.
    MiniGameServices::Shell().HideLoadingOverlay([] {
        if (Tolm::DialogManager::Instance() == nullptr) return;
        Tolm::DialogManager::Show<MiniGameDialog>(true);
        Tolm::DialogManager::ShowNotification(GameCollectionManager::kLoadFailedToast);
    });
}

void CardEvolution::StartGame(Callback onStart) {
    (void)onStart;
    // One run per runner, and only once it is prepared (a start from outside before Init, or a
    // second one, would run an unprepared or finished track).
    if (started_ || gameState != ERunnerState::Start) return;
    started_ = true;
    if (btnStart) {
        if (platform::Transform* panel = btnStart->transform().Parent()) panel->gameObject().SetActive(false);
    }
    DataManager* data = DataManager::Instance();
    // Counted at the start, so an abandoned run counts as well, and the win dialog reads a number
    // that includes this run.
    const int32_t plays = data->CountPlayMiniGame() + 1;
    data->SetCountPlayMiniGame(plays);
    CameraHolder::Instance()->FovCamera(kStartFov, kStartFovSeconds);
    gameState = ERunnerState::Playing;
    timeStartGame = platform::Engine::Current().Clock().LocalNow();
    // PlayedSeconds measures from this value and not from the local time above, so changing the
    // device's clock during a run does not alter the reported duration.
    startSteady_ = platform::Time::UnscaledTimeAsDouble();
    const int32_t level = DataMiniGameManager::Instance()->CardEvolutionLevel();
    MiniGameServices::Analytics().LogEvent(TrackingData::LevelStartEventName,
                                           SdkParams{{TrackingData::LevelIdParamName, TrackingData::GetStrLevelId(level)},
                                                     {TrackingData::GameModeParamName, std::string(kGameMode)}});
    MiniGameServices::Analytics().SetProperty(TrackingData::LevelNumStartPropName, std::to_string(plays));
}

void CardEvolution::SpawnPvp() {
    if (!isPlaying() || finishing_) return;  // one finish per run
    finishing_ = true;
    if (cameraFollow && finishLine) {
        cameraFollow->isBattle = true;
        platform::Transform& rig = cameraFollow->transform();
        // Passing true keeps the rig's place in the world while its parent changes, so the view
        // does not jump; the tweens then carry it to a pose relative to the finish line.
        rig.SetParent(&finishLine->transform(), true);
        platform::Tweens::LocalMove(rig, kRigDuelPosition, kRigMoveSeconds);
        platform::Tweens::LocalRotate(rig, kRigDuelRotation, kRigMoveSeconds);
    }
    if (cardEvolution) cardEvolution->DisableVFXCard();
    // The winner is drawn before the duel is shown and handed to ShowCard; OnDuelEnded later reads
    // the same value, so the picture and the reward agree.
    playerWins_ = RunnerDuelRule::PlayerWins(DataMiniGameManager::Instance()->CardEvolutionLevel(), streams.rules.Value());
    platform::Ref<CardEvolution> self(this);
    // Without a finish line there is no duel to show, and the result counts at once.
    if (!finishLine) {
        OnDuelEnded();
        return;
    }
    finishLine->ShowCard(playerWins_, [self] {
        if (self) self->OnCardsInPlace();
    });
}

void CardEvolution::OnCardsInPlace() {
    // finishLine needs no test here, since this runs only as the callback of its own ShowCard.
    finishLine->ShowUp();
    if (UIStats) UIStats->Show(cardEvolution.Get(), enemyCardEvolution.Get());
    AudioManager::Instance()->PlayOneShot(RunnerSounds::kMonsterAppear, 1.0f, 1.0f);
    platform::Ref<CardEvolution> self(this);
    StartRoutine(finishLine->IEAttack([self] {
        if (self) self->OnDuelEnded();
    }));
}

void CardEvolution::OnDuelEnded() {
    if (UIStats) UIStats->Hide();
    AudioManager::Instance()->StopMusic();
    if (playerWins_) {
        EndGame();
    } else {
        FaildGame();
    }
}

bool CardEvolution::FinishRun(const char* status) {
    // Whoever ends the run first gets true; a later call gets false, and its caller returns before
    // paying or opening a dialog.
    if (gameState == ERunnerState::End) return false;
    gameState = ERunnerState::End;
    LogEventCompleted(status);
    DataManager* data = DataManager::Instance();
    const int32_t ends = data->CountPlayMiniGameEnd() + 1;
    data->SetCountPlayMiniGameEnd(ends);
    MiniGameServices::Analytics().SetProperty(TrackingData::LevelNumCompletedPropName, std::to_string(ends));
    return true;
}

void CardEvolution::EndGame(Callback onEndGame) {
    DataMiniGameManager* progress = DataMiniGameManager::Instance();
    const int32_t coins = progress->GetReward(kWinStars);
    {
        // The run's end, the new level and the coins in one commit; the dialog only shows them.
        platform::PrefsTransaction end;
        // The callback is only a marker here: passing one reports the end as "skip", none as
        // "win". FinishRun has to come before the level goes up, because it logs the current
        // level: a run on level 4 is logged as 4, and then 5 is stored.
        if (!FinishRun(onEndGame ? "skip" : "win")) return;
        progress->SetCardEvolutionLevel(progress->CardEvolutionLevel() + 1);
        MiniGameCoins::Pay(coins);
    }
    // The transaction's scope has closed by now, so the reward is committed before any dialog
    // opens.
    if (Tolm::DialogManager::Instance() != nullptr) {
        if (auto* dialog = Tolm::DialogManager::Show<RewardMiniGameDialog>(true)) dialog->InitReward(coins, kWinStars);
    }
    CameraHolder::Instance()->CamOverlay();
}

void CardEvolution::FaildGame() {
    const int32_t coins = DataMiniGameManager::Instance()->GetReward(kLossStars);
    {
        platform::PrefsTransaction end;
        // A loss pays its own reward but leaves the level alone, so the next run is on the same
        // one.
        if (!FinishRun("lose")) return;
        MiniGameCoins::Pay(coins);
    }
    if (Tolm::DialogManager::Instance() != nullptr) {
        if (auto* dialog = Tolm::DialogManager::Show<FaildMinigameDialog>(true)) dialog->InitReward(coins, kLossStars);
    }
    CameraHolder::Instance()->CamOverlay();
}

void CardEvolution::LogEventCompleted(const char* status) {
    const int32_t level = DataMiniGameManager::Instance()->CardEvolutionLevel();
    MiniGameServices::Analytics().LogEvent(TrackingData::LevelCompletedEventName,
                                           SdkParams{{TrackingData::LevelIdParamName, TrackingData::GetStrLevelId(level)},
                                                     {TrackingData::GameModeParamName, std::string(kGameMode)},
                                                     {TrackingData::NumStarParamName, std::string("0")},
                                                     {TrackingData::StatusParamName, std::string(status)},
                                                     {TrackingData::TimeDurationParamName, PlayedSeconds()}});
}

int32_t CardEvolution::PlayedSeconds() const {
    // A run can be ended before it was started; startSteady_ has no start time then, so the
    // duration is 0.
    if (!started_) return 0;
    return SteadySecondsSince(startSteady_);
}

void CardEvolution::Destroyed(Callback callback) {
    (void)callback;
    MainCamera(true);
    // Destroys the object directly when the template system does not release it as one of its
    // instances.
    if (!platform::Engine::Current().Templates().ReleaseInstance(&gameObject())) platform::Destroy(&gameObject());
}

void CardEvolution::MainCamera(bool active) {
    GameCollectionManager* loader = GameCollectionManager::Instance();
    // The camera belongs to the loader and not to this track, so it is still there to switch on
    // when the track goes.
    if (loader->cameraMain) loader->cameraMain->SetActive(active);
}

void CardEvolution::RemapReferences(const platform::CloneMap& map) {
    map.Remap(cardEvolution);
    map.Remap(enemyCardEvolution);
    map.Remap(finishLine);
    map.Remap(cameraFollow);
    map.Remap(UIStats);
    map.Remap(btnStart);
}
