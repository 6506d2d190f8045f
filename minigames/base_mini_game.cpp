/*
 * Carries a mini-game level from its start to its paid reward. RunStartSequence clears the last
 * level's state and logs the start, InitThenPlayAfter opens play, Update counts play time, and
 * FinishLevel closes the level and pays once. ShowWinDialog then shows the result that FinishLevel
 * kept. The guards against ending or paying twice rest on eGameState, levelEnded_,
 * completionPending_ and wonStars_, so StartGame must reset them before each level. Screen and
 * analytics come from `links` when set there, otherwise from the scene or the services.
 */
#include "minigames/base_mini_game.h"

#include <cctype>
#include <limits>
#include <stdexcept>
#include <string>

#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/const.h"
#include "cards/catalogue/data_card_stats_so.h"
#include "cards/progress/data_manager.h"
#include "cards/progress/tracking_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/custom_debug.h"
#include "framework/utils/enum_utils.h"
#include "minigames/data_mini_game_manager.h"
#include "minigames/i_mini_game_analytics.h"
#include "minigames/i_mini_game_camera.h"
#include "minigames/i_mini_game_screen.h"
#include "minigames/i_mini_game_win_dialog.h"
#include "minigames/mini_game_coins.h"
#include "minigames/mini_game_services.h"
#include "minigames/played_seconds.h"
#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "platform/prefs.h"
#include "platform/templates.h"
#include "platform/time.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"

namespace {

// "4_" + the game's name in lower case: the quest task of playing that game.
std::string MiniGameTaskId(EMiniGame game) {
    // A game without a name gives just "4_"; a name such as "CardSort" gives "4_cardsort". The
    // cast to unsigned char matters because tolower is undefined for negative char values.
    std::string name = Tolm::Utils::EnumUtils::GetName(game).value_or("");
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "4_" + name;
}

}  // namespace

// ---- frame steps ----

void BaseMiniGame::Start() {
    // A camera assigned beforehand is kept. MoveCam repeats this search, so it does not depend on
    // Start having run.
    if (cameraController == nullptr) cameraController = platform::FindObjectOfType<IMiniGameCamera>();
}

// The game's own step goes first: if it ends the level in this frame, TimePlayHandle sees the new
// state and adds no time.
void BaseMiniGame::Update() {
    MiniGameHandle();
    TimePlayHandle();
}

void BaseMiniGame::TimePlayHandle() {
    if (eGameState != EGameState::GamePlay) return;
    const float dt = platform::Time::DeltaTime();
    // The frame that uses up the delay is counted whole: with 0.05 s left and a 0.1 s frame,
    // delayPlay becomes -0.05 and timePlay gains 0.1.
    if (delayPlay > 0.0f) delayPlay -= dt;
    if (delayPlay <= 0.0f) timePlay += dt;
}

// The level is marked before the wait begins, so IsLevelDecided is already true while the wait
// runs.
void BaseMiniGame::OnComplete(int32_t millisecDelay) {
    MarkCompletionPending();
    StartCompletionWait(millisecDelay);
}

void BaseMiniGame::StartCompletionWait(int32_t millisecDelay) {
    // 1500 ms becomes 1.5 s. The null callback means this routine only waits.
    StartRoutine(IE_DelayAction(static_cast<float>(millisecDelay) / 1000.0f, nullptr));
}

// ---- IGameState ----

void BaseMiniGame::Init(Callback onInit) {
    // Only the play timer and the skip mark are reset. The start time behind PlayedSeconds stays,
    // so calling Init after the start delay does not shorten the reported duration.
    timePlay = 0.0f;
    isSkip_ = false;
    if (onInit) onInit();
}

void BaseMiniGame::StartGame(Callback onStart) {
    // A new level: in MainMenu until the game opens play.
    eGameState = EGameState::MainMenu;
    // A flag left set would make FinishLevel refuse the new level, and a pending completion would
    // make it look decided from the start.
    levelEnded_ = false;
    completionPending_ = false;
    // ShowWinDialog takes a stored star count as proof of payment, so an old one would show the
    // last level's reward.
    wonStars_.reset();
    wonCoins_ = 0;
    PlayMusic();
    DataManager* data = DataManager::Instance();
    const int32_t plays = data->CountPlayMiniGame() + 1;
    data->SetCountPlayMiniGame(plays);
    Analytics().SetProperty(TrackingData::LevelNumStartPropName, std::to_string(plays));
    gameObject().SetActive(true);
    MoveCam();
    if (onStart) onStart();
}

// Counts every end that reaches it, skips included, because FinishLevel calls it for both.
void BaseMiniGame::EndGame(Callback onEndGame) {
    StopMusic();
    DataManager* data = DataManager::Instance();
    const int32_t ends = data->CountPlayMiniGameEnd() + 1;
    data->SetCountPlayMiniGameEnd(ends);
    Analytics().SetProperty(TrackingData::LevelNumCompletedPropName, std::to_string(ends));
    if (IMiniGameScreen* screen = Screen()) screen->EndMiniGame();
    if (onEndGame) onEndGame();
}

void BaseMiniGame::Destroyed(Callback callback) {
    (void)callback;
    // Games come from asset addresses; one made another way (a template by path, a test) would
    // otherwise stay in the scene after the loader has forgotten it.
    if (!platform::Engine::Current().Templates().ReleaseInstance(&gameObject())) platform::Destroy(&gameObject());
}

// Stopping the routines keeps a waiting InitThenPlayAfter from opening play later. The level is
// not ended here.
void BaseMiniGame::SkipLevel(Callback onSkip) {
    (void)onSkip;
    isSkip_ = true;
    StopAllRoutines();
}

// ---- shared sequences ----

void BaseMiniGame::RunStartSequence(const MiniGameMode& mode, Callback onStart) {
    // The qualified call runs the base step even in a game that overrides StartGame, so an
    // override may call RunStartSequence without looping. `onStart` therefore runs before the
    // tasks, start times and start event below.
    BaseMiniGame::StartGame(std::move(onStart));
    DataManager* data = DataManager::Instance();
    const std::string taskId = MiniGameTaskId(mode.game);
    // The same task id is advanced under both events, so one start counts for each of them.
    data->SetEventTaskProgress(taskId, Const::Event::Daily);
    data->SetEventTaskProgress(taskId, Const::Event::Noel);
    levelStartTime_ = platform::Engine::Current().Clock().LocalNow();
    // PlayedSeconds measures from this value and not from the local time above, so changing the
    // device's clock does not alter the duration.
    levelStartSteady_ = platform::Time::UnscaledTimeAsDouble();
    levelStarted_ = true;
    // `mode.level` is a pointer to a getter of the manager, which lets one sequence serve games
    // that keep separate level numbers.
    const int32_t level = (DataMiniGameManager::Instance()->*mode.level)();
    Analytics().LogEvent(TrackingData::LevelStartEventName,
                         SdkParams{{TrackingData::LevelIdParamName, TrackingData::GetStrLevelId(level)},
                                   {TrackingData::GameModeParamName, std::string(mode.modeText)}});
    PlayEffect(sfxStartGame);
}

void BaseMiniGame::InitThenPlayAfter(float seconds) {
    StartRoutine(IE_DelayAction(seconds, [this] {
        Init();
        // The level may have been finished during the wait, and setting GamePlay then would reopen
        // it.
        if (eGameState != EGameState::GameOver) SetStateGame(EGameState::GamePlay);
    }));
}

// Only the first call per level does the work and returns true. A repeat returns false without
// logging, paying or running `onEndGame`.
bool BaseMiniGame::FinishLevel(const MiniGameMode& mode, Callback onEndGame) {
    if (levelEnded_) {
        Tolm::CustomDebug::Log("level already ended");
        return false;
    }
    levelEnded_ = true;
    SetStateGame(EGameState::GameOver);
    // The level's end, its new level and its coins land in one commit: the win dialog only shows
    // coins already paid, so a game stopped before its Claim has them.
    platform::PrefsTransaction end;
    const int32_t seconds = PlayedSeconds();
    DataMiniGameManager* progress = DataMiniGameManager::Instance();
    progress->SetPointMiniGame(mode.game, seconds);
    // Read before the level is raised, so the event reports the level just played: finishing 7
    // logs 7 and stores 8.
    const int32_t level = (progress->*mode.level)();
    // A callback being present is what marks the level as skipped, so passing one on a win would
    // log "skip". It has to be tested here, before the callback is moved into EndGame.
    const bool skipped = static_cast<bool>(onEndGame);
    Analytics().LogEvent(TrackingData::LevelCompletedEventName,
                         SdkParams{{TrackingData::LevelIdParamName, TrackingData::GetStrLevelId(level)},
                                   {TrackingData::GameModeParamName, std::string(mode.modeText)},
                                   {TrackingData::NumStarParamName, std::to_string(StarLevel())},
                                   {TrackingData::StatusParamName, std::string(skipped ? "skip" : "win")},
                                   {TrackingData::TimeDurationParamName, seconds}});
    // The stars are taken before EndGame, because that calls EndMiniGame on the screen that
    // supplies them.
    const int32_t stars = StarLevel();
    BaseMiniGame::EndGame(std::move(onEndGame));
    (progress->*mode.setLevel)(level + 1);
    // Keeping stars and coins lets ShowWinDialog show this result without paying it again.
    wonStars_ = stars;
    wonCoins_ = progress->GetReward(stars);
    MiniGameCoins::Pay(wonCoins_);
    return true;
}

// Gives 0 until RunStartSequence has run. Unlike timePlay, it runs from the level's start and
// includes the wait before play opens.
int32_t BaseMiniGame::PlayedSeconds() const {
    if (!levelStarted_) return 0;
    return SteadySecondsSince(levelStartSteady_);
}

// completionPending_ covers the gap between OnComplete and FinishLevel, when the state may still
// be GamePlay.
bool BaseMiniGame::IsLevelDecided() const {
    return eGameState == EGameState::GameOver || levelEnded_ || completionPending_;
}

bool BaseMiniGame::IsLevelInPlay() const { return eGameState == EGameState::GamePlay && !IsLevelDecided(); }

void BaseMiniGame::ShowWinDialog() {
    if (links.winDialog == nullptr) return;
    // After this branch wonStars_ is set, so showing the dialog again in the same level pays
    // nothing more.
    if (!wonStars_) {
        // Shown without FinishLevel (a test or a developer key): paid here, as the level would.
        wonStars_ = StarLevel();
        wonCoins_ = DataMiniGameManager::Instance()->GetReward(*wonStars_);
        MiniGameCoins::Pay(wonCoins_);
    }
    links.winDialog->ShowWinDialog(wonCoins_, *wonStars_);
}

// Without a screen a level counts as one star, so it still earns the one-star reward.
int32_t BaseMiniGame::StarLevel() {
    IMiniGameScreen* screen = Screen();
    return screen != nullptr ? screen->GetStarLevel() : 1;
}

void BaseMiniGame::PlayScreenVFX(platform::Vector3 worldPosition) {
    if (IMiniGameScreen* screen = Screen()) screen->PlayVFX(worldPosition);
}

// ---- helpers ----

BaseCard* BaseMiniGame::SpawnCard(platform::Transform* holder) {
    if (!prefCard) return nullptr;
    platform::GameObject* copy = platform::Instantiate(prefCard->gameObject(), holder);
    return copy != nullptr ? copy->GetComponent<BaseCard>() : nullptr;
}

platform::Routine BaseMiniGame::IE_DelayAction(float delay, Callback cb) {
    co_yield platform::WaitForSeconds{delay};
    if (cb) cb();
}

platform::RaycastHit BaseMiniGame::Hit(const platform::Ray& ray, int layerMask) const {
    platform::RaycastHit hit;
    // Triggers are included because OnReleaseHolder turns a placed card's collider into a trigger,
    // and the ray would otherwise miss it. A miss returns an empty hit.
    if (!platform::Physics::Raycast(ray, &hit, platform::Mathf::Infinity, layerMask, platform::QueryTriggers::Collide))
        hit = {};
    return hit;
}

void BaseMiniGame::MoveCam() {
    if (cameraController == nullptr) cameraController = platform::FindObjectOfType<IMiniGameCamera>();
    if (cameraController == nullptr || !TargetCam) return;
    platform::Transform* camera = cameraController->MiniGameCameraNode();
    if (camera == nullptr) return;
    // A duration of 0 makes this a jump, not a glide. Local values are copied, so the camera
    // matches TargetCam when both parents have the same world pose.
    platform::Tweens::LocalMove(*camera, TargetCam->LocalPosition(), 0.0f).SetEase(platform::Ease::Linear);
    platform::Tweens::LocalRotate(*camera, TargetCam->LocalEulerAngles(), 0.0f).SetEase(platform::Ease::Linear);
}

BaseMiniGame::TexturePtr BaseMiniGame::GetColorClass(int32_t cardClass) const {
    // An empty list would make the remainder below divide by zero.
    if (colorBoders.empty())
        throw std::logic_error("BaseMiniGame::GetColorClass: colorBoders needs at least one texture");
    CardDataManager* cards = DataManager::Instance()->cardData;
    if (cards == nullptr) return nullptr;
    // Only the list's size is used, to wrap the class: with 5 textures, class 7 gives index 2. A
    // negative class would give a negative index, so callers must pass 0 or more.
    const auto index = static_cast<int32_t>(cardClass % static_cast<int32_t>(colorBoders.size()));
    auto sprite = cards->GetBoderClassCardMiniGame(index, true);
    return sprite ? sprite->SharedTexture() : nullptr;
}

void BaseMiniGame::PlayMusic() { AudioManager::Instance()->PlayMusic(musicMiniGame, 1.0f); }
void BaseMiniGame::StopMusic() { AudioManager::Instance()->StopMusic(); }
void BaseMiniGame::PlayEffect(const platform::AudioClipRef& audioClip) {
    AudioManager::Instance()->PlayEffect(audioClip, 1.0f);
}

// ---- card choices ----

BaseMiniGame::CardList BaseMiniGame::GetListCardUnlockClass(int32_t cardClass) const {
    return MiniGameCardChoice::GetListCardUnlockClass(Catalogue(), cardClass);
}

std::vector<BaseMiniGame::CardList> BaseMiniGame::GetAllListWithClass() const {
    return MiniGameCardChoice::GetAllListWithClass(Catalogue());
}

std::vector<ECardClass> BaseMiniGame::GetListClass(const std::vector<CardList>& listCardInput) const {
    return MiniGameCardChoice::GetListClass(listCardInput);
}

BaseMiniGame::CardList BaseMiniGame::GetListCardUnlockWithNClassUnique(int32_t total,
                                                                       const std::vector<ECardClass>& cardClasses) const {
    // The engine's generator is handed in, so the random picks come from the same source as the
    // rest of the game that uses it.
    return MiniGameCardChoice::GetListCardUnlockWithNClassUnique(Catalogue(), total, cardClasses, EngineRandom());
}

std::vector<std::vector<BaseMiniGame::CardList>> BaseMiniGame::FindCombinations(const std::vector<CardList>& array,
                                                                                int32_t cardClass,
                                                                                int32_t cardNumber) const {
    return MiniGameCardChoice::FindCombinations(array, cardClass, cardNumber);
}

platform::Random& BaseMiniGame::EngineRandom() { return platform::Engine::Current().Random(); }

// Returns a reference to the live list, not a copy. The static empty list gives callers something
// valid to refer to, and loop over, when no catalogue is loaded.
const BaseMiniGame::CardList& BaseMiniGame::Catalogue() {
    static const CardList empty;
    CardDataManager* cards = DataManager::Instance()->cardData;
    if (cards == nullptr || !cards->dataCardStatsSO) return empty;
    return cards->dataCardStatsSO->DataStatsBase;
}

IMiniGameAnalytics& BaseMiniGame::Analytics() const {
    return links.analytics != nullptr ? *links.analytics : MiniGameServices::Analytics();
}

// With no linked screen the scene is searched on every call and the result is not kept, so callers
// must check for null each time.
IMiniGameScreen* BaseMiniGame::Screen() {
    return links.screen != nullptr ? links.screen : platform::FindObjectOfType<IMiniGameScreen>();
}

// Repoints a clone's references from the original's objects to its own. `links` and
// cameraController are not remapped here.
void BaseMiniGame::RemapReferences(const platform::CloneMap& map) {
    map.Remap(TargetCam);
    map.Remap(CardHolder);
    map.Remap(prefCard);
    map.Remap(VfxWin);
    map.Remap(prefTut);
    map.Remap(baseTutorial_);
}
