/*
 * Maps each mini-game to a fixed text literal, so the returned view needs no owner and stays valid
 * for the whole run.
 */
#include "minigames/mini_game_display_name.h"

std::string_view MiniGameDisplayName(EMiniGame game) {
    switch (game) {
        case EMiniGame::CardEvolution: return "Card Evolution";
        case EMiniGame::MatchPair: return "Memorize Cards";
        case EMiniGame::SortPuzzle: return "Sort Cards";
        case EMiniGame::JigsawPuzzles: return "Combine Cards";
        case EMiniGame::MatchPuzzle: return "Match Cards";
        case EMiniGame::TileMatch: return "Tile Match";
    }
    return {};
}
