// BattleVFX: the battle's effect and sound tables, on the battle scene object: the fixed buff,
// debuff, heal and show-up effects spawned on a card, and per card class the show-up models of its
// Ultimate cards, its ability effect pairs and its sound names. Every template is an asset address
// (platform::Templates); a missing template logs a warning and nothing is made.
//
//   battle->cardLinks.effects = battleVfx;   // the battle cards read it as ICardBattleEffects
//
// The per-class tables are editor data: a class needs one vFXClasses entry per Ultimate card (for
// the show-up models) and at least two for the ability effect pairs 0 and 1; an entry number the
// class lacks gives nothing, with a warning.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/effects/effect_pair.h"
#include "battle/seams/i_card_battle_effects.h"
#include "battle/effects/sfx_class.h"
#include "battle/effects/vfx_class.h"
#include "battle/effects/vfx_infor.h"
#include "cards/catalogue/e_card_class.h"
#include "platform/component.h"

namespace platform {
class ParticleSystem;
class Transform;
}  // namespace platform

class BattleVFX : public platform::Component, public ICardBattleEffects {
public:
    VFXInfor VFXBuff, VFXDebuff, VFXHeal, VFXShowup;
    std::vector<VFXClass> vFXClasses;
    std::vector<SFXClass> sFXClasses;

    // The show-up model template of entry `index` among the class's vFXClasses entries (list order);
    // "" when the class has no such entry.
    std::string GetVFXShowup(::ECardClass eCardClass, int32_t index) const;
    // The ability effect pair of that entry; an empty pair when there is none.
    EffectPair GetVFXAbilityWithClass(::ECardClass eCardClass, int32_t index) const;
    // The first sFXClasses entry of the class; a record with no sound names when there is none.
    SFXClass GetSFXWithClass(::ECardClass eCardClass) const;
    // Creates vFXInfor.Vfx under `parent` with the record's local pose and returns its particle
    // effect; null (nothing left behind) when the template is missing or holds no particle effect.
    platform::ParticleSystem* SpawnVFX(platform::Transform* parent, const VFXInfor& vFXInfor) const;

    // ---- ICardBattleEffects ----
    std::string GetSfxImpact(int32_t cardClass) const override;
    std::string GetSfxShowUp(int32_t cardClass) const override;
    std::string GetSfxRangeAttack(int32_t cardClass) const override;
    // Under the card's _vfxContain (the card itself when it has none).
    void SpawnAbilityEffect(CardBattle& card, int32_t cardClass, int32_t index, bool first) override;
    bool SpawnShowUpModel(CardBattle& card, int32_t cardClass, int32_t index) override;
    // VFXBuff, VFXDebuff, VFXHeal or VFXShowup under the card's _vfxContain (SpawnVFX).
    platform::ParticleSystem* SpawnStandingEffect(CardBattle& card, EStandingEffect kind) override;

private:
    const VFXClass* ClassEntry(::ECardClass eCardClass, int32_t index) const;
};
