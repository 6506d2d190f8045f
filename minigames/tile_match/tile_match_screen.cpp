/*
 * Forwards the home button's click to onHome, read at click time and ignored while unset.
 */
#include "minigames/tile_match/tile_match_screen.h"

#include "platform/clone_map.h"

void TileMatchScreen::Awake() {
    if (homeButton)
        homeButton->onClick.AddListener([this] {
            if (onHome) onHome();
        });
}

void TileMatchScreen::RemapReferences(const platform::CloneMap& map) { map.Remap(homeButton); }
