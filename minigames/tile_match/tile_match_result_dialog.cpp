/*
 * Turns button clicks into the onRetry and onHome callbacks, and fills in the title, score and
 * stars before the dialog is shown. The callbacks are read at click time, so they may be set after
 * Awake has run.
 */
#include "minigames/tile_match/tile_match_result_dialog.h"

#include <string>

#include "platform/clone_map.h"
#include "platform/game_object.h"

void TileMatchResultDialog::Awake() {
    if (retryButton)
        retryButton->onClick.AddListener([this] {
            if (onRetry) onRetry();
        });
    if (homeButton)
        homeButton->onClick.AddListener([this] {
            if (onHome) onHome();
        });
}

void TileMatchResultDialog::ShowResult(bool cleared, int starCount, int score) {
    if (title) title->SetText(cleared ? "BOARD CLEARED!" : "TRAY FULL");
    if (scoreText) scoreText->SetText("SCORE " + std::to_string(score));
    // A starCount of 2 turns on entries 0 and 1 and hides entry 2.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->gameObject().SetActive(static_cast<int>(i) < starCount);
    Show();
}

void TileMatchResultDialog::RemapReferences(const platform::CloneMap& map) {
    map.Remap(title);
    map.Remap(scoreText);
    for (auto& star : stars) map.Remap(star);
    map.Remap(retryButton);
    map.Remap(homeButton);
}
