// Folder battle/effects: what a battle shows and plays around the rules: hit effects (VFXManager), the
// buff and show-up effects, the Ultimate cards' show-card timelines and the battle's sounds
// (BattleSounds). Road: the battle cards ask through ICardBattleEffects.
//
// VFXManager: the scene manager that makes the battle's hit effects by index: projectiles, their
// impacts, melee hits and the death explosion (template addresses set by the scene). Each Play
// creates the template at a world position with no rotation, as a root of the active scene, and
// returns it; the caller or the effect itself removes it. An index outside a list or a missing
// template makes nothing (null, with a warning); an empty list (a scene without that table) makes
// nothing quietly.
//
//   GameObject* hit = VFXManager::Instance()->PlayVFXHitMeleeBattle(cls, position);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/singleton_mono.h"
#include "platform/math/vector3.h"

namespace platform {
class GameObject;
}

class VFXManager : public Tolm::SingletonMono<VFXManager> {
public:
    std::vector<std::string> vfxProjectiles, vfxImpactProjectiles, vfxHitMelee;
    std::string vfxExplosion;

    platform::GameObject* PlayVFXProjectileBattle(int32_t index, platform::Vector3 position);
    platform::GameObject* PlayVFXImpactProjectileBattle(int32_t index, platform::Vector3 position);
    platform::GameObject* PlayVFXHitMeleeBattle(int32_t index, platform::Vector3 position);
    platform::GameObject* PlayVFXExplosionBattle(platform::Vector3 position);
};
