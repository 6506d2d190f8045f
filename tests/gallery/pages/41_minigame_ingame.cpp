// The in-game screen a few seconds into a level: the countdown bar with its stars, the skip.

#include "gallery/gallery_page.h"
#include "minigames/gameplay_mini_game_dialog.h"
#include "minigames/mini_game_templates.h"
#include "minigames/progress_bar.h"
#include "minigame_screens.h"

namespace {

void Build(gallery::PageContext& page) {
    gallery::minigames::MakeStores(page);
    auto* screen = gallery::minigames::Place<GameplayMiniGameDialog>(page, MiniGameTemplates::BuildGameplayMiniGameDialog());
    screen->InitMiniGame(60, 0.0f);
    // As it stands 20 s into the countdown, with the skip offered.
    screen->progressBar->currentTime = 40.0f;
    screen->progressBar->UpdateText();
    screen->progressBar->UpdateFill();
    screen->ShowProgressBar();
    screen->ShowSkipBtn();
}

}  // namespace

GALLERY_PAGE("41-minigame-ingame", Build, 30);
