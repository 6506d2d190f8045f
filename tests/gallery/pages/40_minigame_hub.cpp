// The mini-game hub after some play: the tournament and the first games open, the sort game just
// unlocked and centred in the carousel, the reward preview of a tournament win.

#include "gallery/gallery_page.h"
#include "minigames/mini_game_dialog.h"
#include "minigames/mini_game_templates.h"
#include "minigame_screens.h"

namespace {

void Build(gallery::PageContext& page) {
    gallery::minigames::MakeStores(page);
    DataManager* data = DataManager::Instance();
    data->SetCountPlayMiniGame(12);
    data->SetScorePVP(100);
    data->SetCountWinPVP(5);
    DataMiniGameManager::Instance()->SetSortCardLevel(4);
    DataMiniGameManager::Instance()->SetPointMiniGame(EMiniGame::SortPuzzle, 184);
    gallery::minigames::Place<MiniGameDialog>(page, MiniGameTemplates::BuildMiniGameDialog());
}

}  // namespace

GALLERY_PAGE("40-minigame-hub", Build, 90);
