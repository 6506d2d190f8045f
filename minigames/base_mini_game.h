// BaseMiniGame: the base scene component of the card games (combine, match, memorize, sort and the
// tile-match controller). It implements IGameState and owns what every card game shares: the
// game's state, its play timer, the music, the play counters and their user properties, the
// camera pose, and the card choices the games deal their levels from.
//
//   class SortCardController : public BaseMiniGame {     // overrides repeat the "= {}" defaults
//       void StartGame(Callback onStart) override {
//           RunStartSequence(MiniGameModes::Sort, onStart);   // then the game's own delayed steps
//       }
//       void EndGame(Callback onEndGame) override {
//           if (!FinishLevel(MiniGameModes::Sort, onEndGame)) return;   // this level has ended
//           ...                                                  // then, 2 s later, ShowWinDialog()
//       }
//   };
//
// Frame steps: every frame MiniGameHandle() (the games read input there), then TimePlayHandle():
// only in GamePlay, delayPlay runs down first and, in the same frame once it is 0 or less,
// timePlay grows by the frame time. Before its first frame the base looks up the camera rig
// (the first IMiniGameCamera in the scene) when none is set.
//
// Start sequence (RunStartSequence), in order: the base StartGame (music, CountPlayMiniGame + 1
// and the user property "level_num_start", the object activated, the camera pose, then onStart);
// quest progress "4_<game>" for "daily_" and "noel_"; the level's start time from the engine
// clock (local time, for the record) and on the engine's steady real time; "level_start" with "level_id" and "game_mode"; sfxStartGame.
//
// End sequence (FinishLevel then ShowWinDialog), in order: GameOver; the whole seconds of steady
// real time since the start (never below 0; the wall clock moving does not change them) added to
// the game's points, the sum capped at the largest 32-bit value; "level_completed" with "level_id",
// "game_mode", "num_star", "status" ("skip" when onEndGame is given, else "win") and
// "time_duration"; the base EndGame (music stopped, CountPlayMiniGameEnd + 1 and
// "level_num_completed", the countdown stopped, then onEndGame); the level raised by one and the
// coins of the star count paid, all of it in one commit of the stored settings; then the win
// dialog showing those coins (it only animates them, so a game stopped before Claim keeps them).
//
// A level ends once: FinishLevel refuses a second end of the same level (the game's own
// completion racing the skip or the developer win would otherwise raise the level twice and log
// two completions). From the moment the level is decided (GameOver, an end already run, or a
// completion pending: a game that has made its last move calls MarkCompletionPending, which the
// base OnComplete does) IsLevelDecided is true until the next StartGame, and the in-game screen
// and the loader leave the level alone.
//
// Skipping stops every routine of the component (SkipLevel); the in-game screen skips only after
// an earned skip ad. Routines die with the object too. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "cards/catalogue/card_data_so.h"
#include "cards/catalogue/e_card_class.h"
#include "cards/progress/i_game_state.h"
#include "minigames/i_mini_game_level_state.h"
#include "framework/tutorial/tutorial.h"
#include "minigames/base_card.h"
#include "minigames/card_data.h"
#include "minigames/e_game_state.h"
#include "minigames/i_mini_game_analytics.h"
#include "minigames/mini_game_card_choice.h"
#include "minigames/mini_game_links.h"
#include "minigames/mini_game_mode.h"
#include "platform/anim/particle_system.h"
#include "platform/audio/audio_clip.h"
#include "platform/component.h"
#include "platform/date_time.h"
#include "platform/math/ray.h"
#include "platform/object.h"
#include "platform/physics/raycast_hit.h"
#include "platform/routine.h"
#include "platform/texture.h"
#include "platform/transform.h"

class IMiniGameCamera;

class BaseMiniGame : public platform::Component, public IGameState, public IMiniGameLevelState {
public:
    using CardPtr = MiniGameCardChoice::CardPtr;
    using CardList = MiniGameCardChoice::CardList;
    using TexturePtr = std::shared_ptr<const platform::Texture>;

    // ---- template references and editor data ----
    platform::Ref<platform::Transform> TargetCam;   // the camera's pose for this game (local)
    platform::Ref<platform::Transform> CardHolder;  // parent of the game's cards
    platform::Ref<BaseCard> prefCard;               // the card template
    platform::Ref<platform::ParticleSystem> VfxWin;  // played by the games
    std::vector<TexturePtr> colorBoders;             // only the count is used; at least one
    platform::Ref<Tutorial> prefTut;                 // tutorial hand template

    // ---- the level ----
    std::vector<CardData> listData;               // cards dealt
    CardList listCardOwner;                       // catalogue cards chosen
    std::vector<CardList> ListAllCardWithClass;   // catalogue cards by class
    IMiniGameCamera* cameraController = nullptr;  // looked up before the first frame when unset
    EGameState eGameState = EGameState::MainMenu;
    float timePlay = 0.0f;   // seconds played this level
    float delayPlay = 0.0f;  // seconds still to wait before timePlay runs
    platform::AudioClipRef musicMiniGame;
    platform::AudioClipRef sfxStartGame;

    MiniGameLinks links;  // set by whoever creates the game; see mini_game_links.h

    BaseMiniGame() = default;
    BaseMiniGame(const BaseMiniGame& other) = default;

    EGameState GameState() const { return eGameState; }
    void SetStateGame(EGameState state) { eGameState = state; }
    bool IsSkip() const { return isSkip_; }
    void SetIsSkip(bool value) { isSkip_ = value; }
    Tutorial* BaseTutorial() const { return baseTutorial_.Get(); }
    void SetBaseTutorial(Tutorial* tutorial) { baseTutorial_ = tutorial; }

    // ---- frame steps ----
    void Start() override;
    void Update() override;
    // The games read input here; nothing in the base.
    virtual void MiniGameHandle() {}
    virtual void TimePlayHandle();
    // Marks the completion pending, waits `millisecDelay` ms of game time on a routine, then
    // nothing; the games finish there (an override calls MarkCompletionPending first).
    virtual void OnComplete(int32_t millisecDelay);
    virtual void PairCard(BaseCard* card1, BaseCard* card2) { (void)card1, (void)card2; }
    virtual void ShowTutorial() {}
    void OnShowTut() override {}
    virtual void HideTutorial() {}

    // ---- IGameState, base behaviour ----
    // timePlay 0, not skipped, then onInit.
    void Init(Callback onInit = {}) override;
    // A new level (MainMenu, not decided); music; CountPlayMiniGame + 1 and "level_num_start";
    // object active; MoveCam(); onStart.
    void StartGame(Callback onStart = {}) override;
    // Music stopped; CountPlayMiniGameEnd + 1 and "level_num_completed"; countdown stopped;
    // onEndGame.
    void EndGame(Callback onEndGame = {}) override;
    // Releases the game's object (made from an asset address; else destroyed). `callback` does
    // not run.
    void Destroyed(Callback callback = {}) override;
    // Skipped, and every routine of this component stopped. `onSkip` does not run.
    void SkipLevel(Callback onSkip = {}) override;

    // ---- helpers of the games ----
    // A new instance of prefCard under `holder`; null without a template.
    BaseCard* SpawnCard(platform::Transform* holder);
    // A routine: waits `delay` seconds of game time, then runs `cb` when given.
    platform::Routine IE_DelayAction(float delay, Callback cb);
    // The nearest hit of the ray (unlimited length) on the mask's layers, trigger colliders
    // included (a piece lying in a holder or tray has a trigger collider and must stay pickable);
    // empty (no collider) when nothing is hit.
    platform::RaycastHit Hit(const platform::Ray& ray, int layerMask) const;
    // Zero-duration linear tweens of the rig's camera node to TargetCam's local position and
    // rotation: the camera takes the pose on the next tween update.
    void MoveCam();
    // The first picture of the mini-game frame pair at `cardClass` mod the number of
    // colorBoders, from the card catalogue service. An empty colorBoders is a programming fault.
    TexturePtr GetColorClass(int32_t cardClass) const;
    void PlayMusic();
    void StopMusic();
    void PlayEffect(const platform::AudioClipRef& audioClip);

    // ---- card choices over the card catalogue (see MiniGameCardChoice) ----
    CardList GetListCardUnlockClass(int32_t cardClass) const;
    std::vector<CardList> GetAllListWithClass() const;
    std::vector<ECardClass> GetListClass(const std::vector<CardList>& listCardInput) const;
    // Shuffled with the engine's random source.
    CardList GetListCardUnlockWithNClassUnique(int32_t total, const std::vector<ECardClass>& cardClasses) const;
    std::vector<std::vector<CardList>> FindCombinations(const std::vector<CardList>& array, int32_t cardClass,
                                                        int32_t cardNumber) const;
    // In place, with the engine's random source.
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        MiniGameCardChoice::ShuffleList(list, EngineRandom());
    }

    // The in-game screen's coin burst at a world position (nothing without a screen).
    void PlayScreenVFX(platform::Vector3 worldPosition);

    // GameOver, this level's end already run, or its completion pending.
    bool IsLevelDecided() const override;
    // GamePlay and not decided.
    bool IsLevelInPlay() const override;
    // The level's last move is made and its end sequence will follow: no skip from now on.
    void MarkCompletionPending() { completionPending_ = true; }

    void RemapReferences(const platform::CloneMap& map) override;

protected:
    // Steps 1 to 5 of a card game's start (see the block above); the game's own steps follow.
    void RunStartSequence(const MiniGameMode& mode, Callback onStart);
    // The deal of the games that deal after a wait: `seconds` of game time later Init, then play
    // unless Init closed the game (no deal).
    void InitThenPlayAfter(float seconds);
    // Steps 1 to 6 of a card game's end: everything up to the raised level. False, with nothing
    // done, when this level has already ended; the game then stops its own end steps too. The
    // seconds played count from the start sequence (0 for a level that never started), at most
    // the largest 32-bit value.
    [[nodiscard]] bool FinishLevel(const MiniGameMode& mode, Callback onEndGame);
    // The last end step: the win dialog with the coins of the screen's star count.
    void ShowWinDialog();
    // The star count of the in-game screen; 1 (the lowest) without one.
    int32_t StarLevel();
    // The completion hook's wait alone: `millisecDelay` ms of game time on a routine, then
    // nothing (for a game whose completions are not all final, as the sort game's classes).
    void StartCompletionWait(int32_t millisecDelay);
    // The start time of the current level (local).
    platform::DateTime LevelStartTime() const { return levelStartTime_; }

private:
    // Whole seconds since the level's start time (see FinishLevel).
    int32_t PlayedSeconds() const;
    static platform::Random& EngineRandom();
    static const CardList& Catalogue();
    IMiniGameAnalytics& Analytics() const;
    IMiniGameScreen* Screen();

    bool isSkip_ = false;
    platform::Ref<Tutorial> baseTutorial_;
    platform::DateTime levelStartTime_;
    double levelStartSteady_ = 0;    // unscaled engine seconds at the start
    bool levelStarted_ = false;      // the start sequence took the start time
    bool levelEnded_ = false;        // FinishLevel ran for this level
    // The stars and coins the level's end paid (the win dialog shows them).
    std::optional<int32_t> wonStars_;
    int32_t wonCoins_ = 0;
    bool completionPending_ = false;
};
