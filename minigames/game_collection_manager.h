// GameCollectionManager: the mini-game loader, a scene manager. The hub's game buttons ask it for a
// game; it covers the screen with the long loading overlay, creates the game's scene object from
// its asset address, starts it through IGameState, keeps it as the current game and opens the
// in-game screen with the level's time. The result dialogs release the game through it.
//
//   GameCollectionManager::Instance()->LoadMiniGame(EMiniGame::SortPuzzle);
//   ...                                                // the win dialog's Claim, Next or Home:
//   GameCollectionManager::Instance()->Destroyed();    // the game released, none current
//
// The load routine (on this manager), in order:
//   1. the overlay (IMiniGameShell::ShowLoadingOverlay);
//   2. the address (MiniGameAddress; the runner draws a track from the engine's random source);
//   3. the asset is instantiated and awaited; 4. one more frame;
//   5. the runner: Init, made current; the overlay stays (the runner's result dialogs hide it);
//   6. a card game: linked to the win dialog, StartGame (its start sequence runs at once), the
//      sort game waits 0.5 s of game time more, made current;
//   7. the overlay is hidden and once it has gone (0.6 s of real time for the long screen) the
//      in-game screen is shown with every other dialog hidden and InitMiniGame(level time, start
//      delay) is called; the game is linked to it.
// A load that cannot make a game (unknown address, no IGameState on the object, or the object
// gone before its start) hides the overlay, returns to the hub with a toast and starts nothing,
// so no play is counted. A new LoadMiniGame stops a load still running; a game still current
// when the next one is ready is released then, so two games never run at once.
//
// Developer builds (CARDGAME_DEVELOPER): the key 0 wins the current game, only while it is in play.
// Main thread only.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "cards/progress/e_mini_game.h"
#include "cards/progress/i_game_state.h"
#include "framework/custom_debug.h"
#include "framework/singleton_mono.h"
#include "minigames/i_mini_game_win_dialog.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/routine.h"

class ICollectionRoom;

class GameCollectionManager : public Tolm::SingletonMono<GameCollectionManager>, public IMiniGameWinDialog {
public:
    // The toast of a game that could not be loaded.
    static constexpr const char* kLoadFailedToast = "The game could not be loaded. Please try again!";

    // ---- scene references ----
    ICollectionRoom* homeModel = nullptr;               // the home screen's collection room (scene-owned)
    platform::Ref<platform::GameObject> cameraMain;     // the main 3D camera's object
    // ---- state ----
    EMiniGame currentMiniGame = EMiniGame::CardEvolution;  // the last game asked for
    // Addresses that replace a game's own (a test game, a developer build's experiment).
    std::map<EMiniGame, std::string> addressOverride;

    GameCollectionManager() = default;
    GameCollectionManager(const GameCollectionManager& other) = default;

    // The running game, or null when none is loaded (or its object is gone).
    IGameState* CurrentGame() const;
    // A current game whose level is in play (see IMiniGameLevelState).
    bool IsCurrentGameInPlay() const;
    // A current game whose level is decided (see IMiniGameLevelState).
    bool IsCurrentGameDecided() const;

    // Remembers the game and starts the load routine (see above).
    void LoadMiniGame(EMiniGame eMiniGame);
    // LoadMiniGame(currentMiniGame).
    void ReplayMiniGame();
    // Destroyed on the current game, if any; then none is current.
    void Destroyed();
    // EndGame (a normal win) on the current game unless its level is already decided, then the win
    // dialog with every other dialog hidden (a card game's end sequence has already filled it).
    void EndGame();
    // StartGame on the current game, if any.
    void StartGame();
    void Init() {}
    void LoseGame() {}
    // ActiveRoom on the home room, when set.
    void ActiveRoom(bool value);

    // The current game as a T; null when none is loaded; a current game of another type is a
    // programming fault (std::logic_error).
    template <class T>
    static T* GetGame();
    // A current game exists and its exact type is T.
    template <class T>
    bool IsGame() const;
    // Destroyed() when IsGame<T>(), else the debug line "Game not found".
    template <class T>
    void Destroy();
    // Instantiates the template at the resource path, makes its IGameState current and returns it
    // as a T (null, with the debug line "Path not found", when nothing is stored there).
    template <class T>
    T* CreateMinigame(std::string_view pathLoad);
    template <class T>
    static T* Create(std::string_view pathLoad) {
        return Instance()->CreateMinigame<T>(pathLoad);
    }

    // The win dialog of the games this loader creates: shown with every other dialog hidden, then
    // InitReward(coins, stars).
    void ShowWinDialog(int32_t coins, int32_t stars) override;

    void Update() override;

private:
    platform::Routine LoadRoutine(EMiniGame game, uint64_t serial);
    std::string AddressOf(EMiniGame game);
    // Makes `game` current, releasing a different game still current.
    void Adopt(IGameState* game);
    void FailLoad(EMiniGame game);
    void OpenScreen(EMiniGame game, uint64_t serial);

    IGameState* currentGame_ = nullptr;
    platform::Ref<platform::Component> currentComponent_;  // the component behind currentGame_
    platform::RoutineHandle loadRoutine_;
    uint64_t loadSerial_ = 0;
};

// ---- templates ----

template <class T>
T* GameCollectionManager::GetGame() {
    IGameState* game = Instance()->CurrentGame();
    if (game == nullptr) return nullptr;
    T* typed = dynamic_cast<T*>(game);
    if (typed == nullptr) throw std::logic_error("GameCollectionManager::GetGame: the current game is not of that type");
    return typed;
}

template <class T>
bool GameCollectionManager::IsGame() const {
    IGameState* game = CurrentGame();
    return game != nullptr && typeid(*game) == typeid(T);
}

template <class T>
void GameCollectionManager::Destroy() {
    if (IsGame<T>()) {
        Destroyed();
    } else {
        Tolm::CustomDebug::Log("Game not found");
    }
}

template <class T>
T* GameCollectionManager::CreateMinigame(std::string_view pathLoad) {
    platform::GameObject* object = platform::Engine::Current().Templates().Instantiate(pathLoad);
    IGameState* game = object != nullptr ? object->GetComponent<IGameState>() : nullptr;
    if (game == nullptr) {
        if (object != nullptr) platform::Destroy(object);
        Tolm::CustomDebug::Log("Path not found");
        return nullptr;
    }
    Adopt(game);
    return dynamic_cast<T*>(game);
}
