/*
 * Tracks the current mini-game and takes a new one from address to screen. LoadMiniGame starts a
 * routine that shows the loading overlay, creates the game's object and starts it; Adopt then
 * replaces the previous game, and OpenScreen shows the in-game dialog once the overlay has gone.
 * CardEvolution leaves that path after Init and Adopt. A load counter lets a late overlay callback
 * notice that a newer load has begun.
 */
#include "minigames/game_collection_manager.h"

#include "platform/developer_only.h"

#include "cards/world/addressable_ctrl.h"
#include "framework/dialog/dialog_manager.h"
#include "minigames/base_mini_game.h"
#include "minigames/data_mini_game_manager.h"
#include "minigames/gameplay_mini_game_dialog.h"
#include "minigames/i_collection_room.h"
#include "minigames/i_mini_game_level_state.h"
#include "minigames/i_mini_game_shell.h"
#include "minigames/mini_game_address.h"
#include "minigames/mini_game_dialog.h"
#include "minigames/mini_game_services.h"
#include "minigames/reward_mini_game_dialog.h"
#include "platform/input/input.h"
#include "platform/log.h"

namespace {

// The sort game's extra wait between its start and the in-game screen, in game seconds.
constexpr float kSortScreenWait = 0.5f;

// A cross-cast between two interfaces: null when the game does not report its level state.
const IMiniGameLevelState* LevelState(IGameState* game) { return dynamic_cast<const IMiniGameLevelState*>(game); }

}  // namespace

// Read the game through here, not from `currentGame_`: the raw interface pointer is handed out
// only while the component reference beside it tests true.
IGameState* GameCollectionManager::CurrentGame() const { return currentComponent_ ? currentGame_ : nullptr; }

bool GameCollectionManager::IsCurrentGameInPlay() const {
    IGameState* game = CurrentGame();
    if (game == nullptr) return false;
    const IMiniGameLevelState* level = LevelState(game);
    // A game that reports no level state counts as in play for as long as it exists, and
    // IsCurrentGameDecided never counts it as decided.
    return level == nullptr || level->IsLevelInPlay();
}

bool GameCollectionManager::IsCurrentGameDecided() const {
    IGameState* game = CurrentGame();
    const IMiniGameLevelState* level = game != nullptr ? LevelState(game) : nullptr;
    return level != nullptr && level->IsLevelDecided();
}

void GameCollectionManager::LoadMiniGame(EMiniGame eMiniGame) {
    currentMiniGame = eMiniGame;
    StopRoutine(loadRoutine_);
    // Stopping the old routine does not withdraw an overlay callback it already handed over, so
    // the serial marks that one stale: a callback carrying 4 gives up once load 5 has begun.
    loadRoutine_ = StartRoutine(LoadRoutine(eMiniGame, ++loadSerial_));
}

// A full load, so the address is worked out afresh and the runner's track is drawn again.
void GameCollectionManager::ReplayMiniGame() { LoadMiniGame(currentMiniGame); }

void GameCollectionManager::Destroyed() {
    if (IGameState* game = CurrentGame()) game->Destroyed();
    currentGame_ = nullptr;
    currentComponent_ = nullptr;
}

void GameCollectionManager::EndGame() {
    IGameState* game = CurrentGame();
    // A level already decided is left alone, so its end does not run twice. With no current game
    // the reward dialog still opens.
    if (game != nullptr && IsCurrentGameDecided()) return;
    if (game != nullptr) game->EndGame();
    if (Tolm::DialogManager::Instance() != nullptr) Tolm::DialogManager::Show<RewardMiniGameDialog>(true);
}

void GameCollectionManager::StartGame() {
    if (IGameState* game = CurrentGame()) game->StartGame();
}

void GameCollectionManager::ActiveRoom(bool value) {
    if (homeModel != nullptr) homeModel->ActiveRoom(value);
}

void GameCollectionManager::ShowWinDialog(int32_t coins, int32_t stars) {
    if (Tolm::DialogManager::Instance() == nullptr) return;
    if (RewardMiniGameDialog* dialog = Tolm::DialogManager::Show<RewardMiniGameDialog>(true))
        dialog->InitReward(coins, stars);
}

#if CARDGAME_DEVELOPER
CARDGAME_DEVELOPER_ONLY(mini_game_win_key)
#endif

void GameCollectionManager::Update() {
#if CARDGAME_DEVELOPER
    if (platform::Input::GetKeyDown(platform::KeyCode::Alpha0) && IsCurrentGameInPlay()) EndGame();
#endif
}

std::string GameCollectionManager::AddressOf(EMiniGame game) {
    // An override wins for every game, the runner included, and then no track is drawn.
    if (auto found = addressOverride.find(game); found != addressOverride.end()) return found->second;
    if (game == EMiniGame::CardEvolution) {
        const int32_t level = DataMiniGameManager::Instance()->CardEvolutionLevel();
        return MiniGameAddress::RunnerAddress(
            MiniGameAddress::DrawRunnerTrack(level, platform::Engine::Current().Random()));
    }
    return MiniGameAddress::CardGameAddress(game).value_or("");
}

platform::Routine GameCollectionManager::LoadRoutine(EMiniGame game, uint64_t serial) {
    MiniGameServices::Shell().ShowLoadingOverlay();
    // Lives in the coroutine's frame, so the callback's reference to it stays valid while this
    // routine waits for the load.
    platform::Ref<platform::GameObject> created;
    platform::Routine load = AddressableCtrl::InstantiateAsset(
        AddressOf(game), [&created](platform::GameObject* object) { created = object; });
    co_yield std::move(load);
    IGameState* state = created ? created->GetComponent<IGameState>() : nullptr;
    if (state == nullptr) {
        // An instance without a game component would otherwise stay in the scene with nobody to
        // release it.
        if (created) platform::Engine::Current().Templates().ReleaseInstance(created.Get());
        FailLoad(game);
        co_return;
    }
    co_yield platform::NextFrame{};
    // The object can disappear during the wait, and `state` is a raw pointer into it, so this is
    // tested before `state` is used again.
    if (!created) {
        FailLoad(game);
        co_return;
    }
    // The runner only gets Init here: StartGame, hiding the overlay and opening the in-game screen
    // are not done by this routine.
    if (game == EMiniGame::CardEvolution) {
        state->Init();
        Adopt(state);
        co_return;
    }
    // Linked before StartGame, so the game has its way to the win dialog from its first moment of
    // play.
    if (auto* card = dynamic_cast<BaseMiniGame*>(state)) card->links.winDialog = this;
    state->StartGame();
    if (game == EMiniGame::SortPuzzle) co_yield platform::WaitForSeconds{kSortScreenWait};
    if (!created) co_return;  // released while it waited
    Adopt(state);
    platform::Ref<GameCollectionManager> self(this);
    MiniGameServices::Shell().HideLoadingOverlay([self, game, serial] {
        if (self) self->OpenScreen(game, serial);
    });
}

// Called only after the new game has been set up, so a failed load leaves the previous game in
// place. Passing the current game again does not destroy it.
void GameCollectionManager::Adopt(IGameState* game) {
    IGameState* previous = CurrentGame();
    if (previous != nullptr && previous != game) previous->Destroyed();
    currentGame_ = game;
    // A game must also be a platform::Component; otherwise this is null and CurrentGame reports no
    // game.
    currentComponent_ = dynamic_cast<platform::Component*>(game);
}

void GameCollectionManager::FailLoad(EMiniGame game) {
    platform::Log::Warning("GameCollectionManager: no game could be made from the address of " +
                           std::string(Tolm::Utils::EnumUtils::GetName(game).value_or("?")));
    // The hub and the notice wait for the overlay to go.
    MiniGameServices::Shell().HideLoadingOverlay([] {
        if (Tolm::DialogManager::Instance() == nullptr) return;
        Tolm::DialogManager::Show<MiniGameDialog>(true);
        Tolm::DialogManager::ShowNotification(kLoadFailedToast);
    });
}

void GameCollectionManager::OpenScreen(EMiniGame game, uint64_t serial) {
    // A later load, or the game's release, has taken over since this one hid the overlay.
    if (serial != loadSerial_ || CurrentGame() == nullptr) return;
    if (Tolm::DialogManager::Instance() == nullptr) return;
    GameplayMiniGameDialog* screen = Tolm::DialogManager::Show<GameplayMiniGameDialog>(true);
    if (screen == nullptr) return;
    // The screen is linked to the game before InitMiniGame receives the level time and the start
    // delay.
    if (auto* card = dynamic_cast<BaseMiniGame*>(CurrentGame())) card->links.screen = screen;
    screen->InitMiniGame(DataMiniGameManager::Instance()->GetTimeLevel(game), MiniGameAddress::StartDelay(game));
}
