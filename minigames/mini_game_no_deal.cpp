/*
 * Takes down a card game that has no deal to play and leads the player back to the hub. Everything
 * that needs the game runs before its release; the hub and the toast wait for the overlay's
 * callback.
 */
#include "minigames/mini_game_no_deal.h"

#include "framework/dialog/dialog_manager.h"
#include "minigames/base_mini_game.h"
#include "minigames/game_collection_manager.h"
#include "minigames/i_mini_game_shell.h"
#include "minigames/mini_game_dialog.h"
#include "minigames/mini_game_services.h"
#include "platform/log.h"

namespace MiniGameNoDeal {

void Close(BaseMiniGame& game) {
    platform::Log::Warning("mini-game: the card catalogue cannot supply this level's deal; back to the hub");
    game.SetStateGame(EGameState::GameOver);
    game.StopAllRoutines();
    game.StopMusic();
    IMiniGameShell& shell = MiniGameServices::Shell();
    shell.SetCameraToMain();
    shell.PlayMainMusic();
    GameCollectionManager* loader = GameCollectionManager::Instance();
    // The loader is used only when it holds this very game, so another current game is left alone.
    if (loader != nullptr && loader->CurrentGame() == static_cast<IGameState*>(&game)) {
        loader->Destroyed();
    } else {
        game.Destroyed();
    }
    // Captures nothing, because the game is already released, and checks the dialog manager when
    // it runs, which may be later.
    shell.HideLoadingOverlay([] {
        if (Tolm::DialogManager::Instance() == nullptr) return;
        Tolm::DialogManager::Show<MiniGameDialog>(true);
        Tolm::DialogManager::ShowNotification(kToast);
    });
}

}  // namespace MiniGameNoDeal
