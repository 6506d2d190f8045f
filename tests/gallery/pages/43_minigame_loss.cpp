// The loss dialog with its consolation coins.

#include "gallery/gallery_page.h"
#include "minigames/faild_minigame_dialog.h"
#include "minigames/mini_game_templates.h"
#include "minigame_screens.h"

namespace {

// Makes the stores, places the loss dialog on the page and only then fills it with the reward
// looked up through the DataMiniGameManager singleton.
void Build(gallery::PageContext& page) {
    gallery::minigames::MakeStores(page);
    auto* loss = gallery::minigames::Place<FaildMinigameDialog>(page, MiniGameTemplates::BuildFaildMinigameDialog());
    loss->InitReward(DataMiniGameManager::Instance()->GetReward(1), 1);
}

}  // namespace

GALLERY_PAGE("43-minigame-loss", Build);
