// CardBattleLinks: the services a battle card reaches: the battle controller, the effect tables,
// the card catalogue, the camera shake and the maker of its ability components. The card's
// creator sets them before Init; any of them may be missing in a bare scene, and the card then
// does without (no taps, no class effects, no art, no shake, no abilities).
#pragma once

#include <functional>

#include "battle/abilities/data_ability.h"

class CardBattle;
class ICardAbilityAction;
class ICameraShake;
class ICardBattleCatalogue;
class ICardBattleController;
class ICardBattleEffects;

struct CardBattleLinks {
    ICardBattleController* controller = nullptr;
    ICardBattleEffects* effects = nullptr;
    ICardBattleCatalogue* catalogue = nullptr;
    ICameraShake* camera = nullptr;
    // Adds one ability component to `owner`'s object, initialised with `ability`, and returns it.
    std::function<ICardAbilityAction*(CardBattle& owner, const DataAbility& ability)> createAbilityAction;
};
