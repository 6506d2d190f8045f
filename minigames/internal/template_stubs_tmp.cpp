#include "minigames/card_game_templates.h"
namespace CardGameTemplates {
platform::GameObject* BuildCombineCardController() { return nullptr; }
platform::GameObject* BuildMatchCardController() { return nullptr; }
}
