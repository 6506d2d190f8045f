/*
 * Looks up effect and sound records by card class and creates the effects on a card. Lookups go
 * through ClassEntry or GetSFXWithClass and give empty values when nothing matches; creation goes
 * through Make, which turns an empty address into null. A missing record therefore ends as no
 * effect instead of an error, and the Spawn methods check the created object for the component
 * they need before using it.
 */
#include "battle/effects/battle_vfx.h"

#include "battle/board/card_battle.h"
#include "battle/effects/model_showup.h"
#include "platform/anim/particle_system.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/math/quaternion.h"
#include "platform/templates.h"
#include "platform/transform.h"

namespace {

// An empty address means no effect is wanted and stays silent; an address that yields no template
// is logged. Both return null.
platform::GameObject* Make(const std::string& address, platform::Transform* parent, const char* what) {
    if (address.empty()) return nullptr;
    platform::GameObject* made = platform::Engine::Current().Templates().Instantiate(address, parent);
    if (!made) platform::Log::Warning(std::string("BattleVFX: no ") + what + " template at '" + address + "'");
    return made;
}

}  // namespace

// The index counts only entries of the asked class, in list order: with classes A, B, A, index 1
// of A is the third entry. A negative index matches nothing. The pointer refers into vFXClasses,
// so copy what is needed before that list changes.
const VFXClass* BattleVFX::ClassEntry(::ECardClass eCardClass, int32_t index) const {
    int32_t seen = 0;
    for (const VFXClass& entry : vFXClasses) {
        if (entry.CardClass != eCardClass) continue;
        if (seen == index) return &entry;
        ++seen;
    }
    platform::Log::Warning("BattleVFX: class " + std::to_string(static_cast<int32_t>(eCardClass)) + " has no effect entry " +
                           std::to_string(index));
    return nullptr;
}

std::string BattleVFX::GetVFXShowup(::ECardClass eCardClass, int32_t index) const {
    const VFXClass* entry = ClassEntry(eCardClass, index);
    return entry ? entry->VFXShowup : std::string();
}

EffectPair BattleVFX::GetVFXAbilityWithClass(::ECardClass eCardClass, int32_t index) const {
    const VFXClass* entry = ClassEntry(eCardClass, index);
    return entry ? entry->VFXAbility : EffectPair{};
}

// The first entry of the class wins. Without one the result carries just the class, and unlike
// ClassEntry nothing is logged.
SFXClass BattleVFX::GetSFXWithClass(::ECardClass eCardClass) const {
    for (const SFXClass& entry : sFXClasses) {
        if (entry.CardClass == eCardClass) return entry;
    }
    SFXClass none;
    none.CardClass = eCardClass;
    return none;
}

platform::ParticleSystem* BattleVFX::SpawnVFX(platform::Transform* parent, const VFXInfor& vFXInfor) const {
    platform::GameObject* made = Make(vFXInfor.Vfx, parent, "effect");
    if (!made) return nullptr;
    auto* effect = made->GetComponent<platform::ParticleSystem>();
    if (!effect) {
        platform::Log::Warning("BattleVFX: the template at '" + vFXInfor.Vfx + "' is not a particle effect");
        // The copy already hangs on the parent, so it must be destroyed or it would stay there
        // unused.
        platform::Destroy(made);
        return nullptr;
    }
    platform::Transform& t = made->transform();
    // The record's values are local, so the effect is placed relative to its parent, not in world
    // space.
    t.SetLocalPosition(vFXInfor.Position);
    t.SetLocalEulerAngles(vFXInfor.AngleRotation);
    t.SetLocalScale(vFXInfor.Scale);
    return effect;
}

// The number is cast without a range check; an unknown class just finds no entry.
std::string BattleVFX::GetSfxImpact(int32_t cardClass) const {
    return GetSFXWithClass(static_cast<::ECardClass>(cardClass)).SFX_Impact;
}

std::string BattleVFX::GetSfxShowUp(int32_t cardClass) const {
    return GetSFXWithClass(static_cast<::ECardClass>(cardClass)).SFX_ShowUp;
}

std::string BattleVFX::GetSfxRangeAttack(int32_t cardClass) const {
    return GetSFXWithClass(static_cast<::ECardClass>(cardClass)).SFX_Range_Attack;
}

// Picks one effect of the pair and puts it under _vfxContain, or under the card itself when that
// is unset. Unlike SpawnVFX it applies no position, rotation or scale and returns no handle.
void BattleVFX::SpawnAbilityEffect(CardBattle& card, int32_t cardClass, int32_t index, bool first) {
    const EffectPair pair = GetVFXAbilityWithClass(static_cast<::ECardClass>(cardClass), index);
    platform::Transform* parent = card._vfxContain ? card._vfxContain.Get() : &card.transform();
    Make(first ? pair.Effect_1 : pair.Effect_2, parent, "ability effect");
}

// The model hangs on the card itself, not on _vfxContain. False means nothing was left on the
// card: no entry, no address, no template, or a template without ModelShowup.
bool BattleVFX::SpawnShowUpModel(CardBattle& card, int32_t cardClass, int32_t index) {
    const std::string address = GetVFXShowup(static_cast<::ECardClass>(cardClass), index);
    platform::GameObject* made = Make(address, &card.transform(), "show-up model");
    if (!made) return false;
    auto* model = made->GetComponent<ModelShowup>();
    if (!model) {
        platform::Log::Warning("BattleVFX: the template at '" + address + "' has no ModelShowup");
        platform::Destroy(made);
        return false;
    }
    // The card's side is passed on here, so isCardUser must be set before this call.
    model->Init(card.isCardUser);
    return true;
}

platform::ParticleSystem* BattleVFX::SpawnStandingEffect(CardBattle& card, EStandingEffect kind) {
    // Starting from VFXBuff keeps the pointer valid even for a kind outside the four cases.
    const VFXInfor* record = &VFXBuff;
    switch (kind) {
        case EStandingEffect::Buff: record = &VFXBuff; break;
        case EStandingEffect::Debuff: record = &VFXDebuff; break;
        case EStandingEffect::Heal: record = &VFXHeal; break;
        case EStandingEffect::Showup: record = &VFXShowup; break;
    }
    return SpawnVFX(card._vfxContain ? card._vfxContain.Get() : &card.transform(), *record);
}
