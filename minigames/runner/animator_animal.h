// _AnimatorAnimal: a creature model of the runner's finish duel, one per card picture. It appears
// with its "ShowUp" state; its "Attack" clip calls PlayAttack, AttackSound and SpawnVFX through
// animation events (nothing else calls them).
#pragma once

#include <string>

#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/transform.h"

class _AnimatorAnimal : public platform::Component {
public:
    static constexpr const char* kShowUp = "ShowUp";
    static constexpr const char* kAttack = "Attack";

    // ---- scene data ----
    platform::Ref<platform::Transform> _pointAttack;  // where its hit effects appear
    std::string _nameSoundAttack;                      // its attack clip among the battle clips
    // The hit effect played at _pointAttack (the track's own; the battle's effect table lives in
    // the battle's scene).
    platform::Ref<platform::ParticleSystem> hitEffect;

    _AnimatorAnimal() = default;
    _AnimatorAnimal(const _AnimatorAnimal& other) = default;

    platform::Animator* Animator() const { return _animator.Get(); }

    // Finds the animator and hands its clip events to the operations below.
    void Awake() override;
    // Cross-fades to "ShowUp" over 0.1 s.
    void ShowUp();
    // Cross-fades to "Attack" over 0.1 s (the rarity is not used).
    void PlayAttack(int rarity);
    // The attack clip, volume 1, pitch 1.
    void AttackSound();
    // A short camera shake and the hit effect.
    void SpawnVFX();

    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Ref<platform::Animator> _animator;
};
