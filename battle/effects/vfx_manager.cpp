/*
 * Turns an index and a world position into a newly made effect object. The three list methods go
 * through MakeFrom, which checks the table and index before MakeAt creates and places the object;
 * the explosion has one address and goes straight to MakeAt. Nothing made is remembered here, and
 * callers must expect null.
 */
#include "battle/effects/vfx_manager.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/math/quaternion.h"
#include "platform/templates.h"
#include "platform/transform.h"

namespace {

platform::GameObject* MakeAt(const std::string& address, platform::Vector3 position) {
    // An address left unset is a quiet null, while a set address that yields no object is logged.
    if (address.empty()) return nullptr;
    platform::GameObject* made = platform::Engine::Current().Templates().Instantiate(address);
    if (!made) {
        platform::Log::Warning("VFXManager: no effect template at '" + address + "'");
        return nullptr;
    }
    // World position and rotation replace whatever pose the template brought; its scale is left
    // alone.
    made->transform().SetPosition(position);
    made->transform().SetRotation(platform::Quaternion::identity);
    return made;
}

platform::GameObject* MakeFrom(const std::vector<std::string>& list, int32_t index, platform::Vector3 position,
                               const char* what) {
    if (list.empty()) return nullptr;  // a scene without this effect table: nothing to make
    // The index is checked while still signed: with 3 entries 0 to 2 pass, while -1 and 3 warn, so
    // the later cast cannot wrap.
    if (index < 0 || index >= static_cast<int32_t>(list.size())) {
        platform::Log::Warning(std::string("VFXManager: no ") + what + " effect " + std::to_string(index));
        return nullptr;
    }
    return MakeAt(list[static_cast<size_t>(index)], position);
}

}  // namespace

platform::GameObject* VFXManager::PlayVFXProjectileBattle(int32_t index, platform::Vector3 position) {
    return MakeFrom(vfxProjectiles, index, position, "projectile");
}

platform::GameObject* VFXManager::PlayVFXImpactProjectileBattle(int32_t index, platform::Vector3 position) {
    return MakeFrom(vfxImpactProjectiles, index, position, "projectile impact");
}

platform::GameObject* VFXManager::PlayVFXHitMeleeBattle(int32_t index, platform::Vector3 position) {
    return MakeFrom(vfxHitMelee, index, position, "melee hit");
}

platform::GameObject* VFXManager::PlayVFXExplosionBattle(platform::Vector3 position) { return MakeAt(vfxExplosion, position); }
