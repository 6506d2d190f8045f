/*
 * Defines BuildMatchCardController so that it builds nothing and returns null.
 */
#include "minigames/card_game_templates.h"
namespace CardGameTemplates {
platform::GameObject* BuildMatchCardController() { return nullptr; }
}
