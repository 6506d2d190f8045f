// The win dialog after its show sequence: two stars, 110 coins, the bonus, Claim, Next and Home.

#include "gallery/gallery_page.h"
#include "minigames/mini_game_templates.h"
#include "minigames/reward_mini_game_dialog.h"
#include "minigame_screens.h"

namespace {

void Build(gallery::PageContext& page) {
    gallery::minigames::MakeStores(page);
    DataManager::Instance()->SetCountPlayMiniGame(2);
    auto* win = gallery::minigames::Place<RewardMiniGameDialog>(page, MiniGameTemplates::BuildRewardMiniGameDialog());
    win->InitReward(DataMiniGameManager::Instance()->GetReward(2), 2);
}

}  // namespace

// 2.1 s of the show sequence at 60 frames a second.
GALLERY_PAGE("42-minigame-win", Build, 140);
