// Game::TypeCard: one face the puzzle deals and the sprite shown on cards of that face.
// Game::DetailBoosterPopup: the title, picture and description of a booster's help.
#pragma once

#include <string>

#include "minigames/tile_match/tile_type.h"

namespace Game {

struct TypeCard {
    Type typeCard = Type::a;
    std::string spriteIcon;  // a sprite name of the sprite library
};

struct DetailBoosterPopup {
    Booster booster = Booster::slot;
    std::string spriteBooster;
    std::string namePopups;
    std::string describeBooster;
};

}  // namespace Game
