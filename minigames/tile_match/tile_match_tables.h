// TileMatchTables: what the tile-match puzzle ships with, read once at start-up by
// TileMatchLevelLoader: the level lists (tutorial, adventure, ranked), the faces the levels deal
// with their sprites, and the booster help texts.
#pragma once

#include <vector>

#include "minigames/tile_match/level_scriptable_object.h"
#include "minigames/tile_match/type_card.h"

struct TileMatchTables {
    std::vector<Game::LevelScriptableObject> levelsTutorial;
    std::vector<Game::LevelScriptableObject> levelsNormal;
    std::vector<Game::LevelScriptableObject> levelsRank;
    std::vector<Game::TypeCard> types;
    std::vector<Game::DetailBoosterPopup> boosters;
};
