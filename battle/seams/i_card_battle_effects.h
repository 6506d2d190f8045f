// ICardBattleEffects: what a battle card asks of the battle's effect and sound tables
// (BattleVFX): per-class sound names, the ability effect pairs, the Ultimate show-up model and the
// four standing effects. The battle's effect tables implement it; a card without one plays no
// class effects.
#pragma once

#include <cstdint>
#include <string>

class CardBattle;

namespace platform {
class ParticleSystem;
}

// The effects a card keeps and plays again: made on first use (BattleVFX's records).
enum class EStandingEffect { Buff, Debuff, Heal, Showup };

class ICardBattleEffects {
public:
    virtual ~ICardBattleEffects() = default;

    // Battle sound names of a class (SFX_Impact, SFX_ShowUp, SFX_Range_Attack).
    virtual std::string GetSfxImpact(int32_t cardClass) const = 0;
    virtual std::string GetSfxShowUp(int32_t cardClass) const = 0;
    virtual std::string GetSfxRangeAttack(int32_t cardClass) const = 0;
    // Creates Effect_1 (`first`) or Effect_2 of the ability effect pair of `cardClass` at `index`
    // on `card` (GetVFXAbilityWithClass, then SpawnVFX).
    virtual void SpawnAbilityEffect(CardBattle& card, int32_t cardClass, int32_t index, bool first) = 0;
    // Creates the show-up model of the Ultimate card `index` of `cardClass` as a child of `card`
    // and starts it (ModelShowup::Init with the card's side); false, with nothing created, when
    // the class has no model at that index.
    virtual bool SpawnShowUpModel(CardBattle& card, int32_t cardClass, int32_t index) = 0;
    // Creates one standing effect under the card's effect parent; null when there is no template.
    virtual platform::ParticleSystem* SpawnStandingEffect(CardBattle& card, EStandingEffect kind) = 0;
};
