/*
 * Ties each card game's address to the function that builds its scene. The address lookup is
 * dereferenced directly, so each game listed needs an address; MatchPair selects the memorize game
 * and MatchPuzzle the match game.
 */
#include "minigames/card_game_templates.h"

#include "minigames/mini_game_address.h"

namespace CardGameTemplates {

void Register(platform::Templates& templates) {
    templates.Register(*MiniGameAddress::CardGameAddress(EMiniGame::JigsawPuzzles), BuildCombineCardController);
    templates.Register(*MiniGameAddress::CardGameAddress(EMiniGame::MatchPair), BuildMemorizeCardController);
    templates.Register(*MiniGameAddress::CardGameAddress(EMiniGame::MatchPuzzle), BuildMatchCardController);
    templates.Register(*MiniGameAddress::CardGameAddress(EMiniGame::SortPuzzle), BuildSortCardController);
}

}  // namespace CardGameTemplates
