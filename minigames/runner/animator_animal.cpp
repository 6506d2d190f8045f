/*
 * Ties a creature's animation clips to the sound, hit effect and camera shake of its attack. Awake
 * finds the animator among the children and registers one handler per event name, after which the
 * clip's own timing decides when they run. Without an animator, ShowUp and PlayAttack do nothing.
 */
#include "minigames/runner/animator_animal.h"

#include "framework/audio/audio_manager.h"
#include "minigames/runner/camera_holder.h"

void _AnimatorAnimal::Awake() {
    _animator = GetComponentInChildren<platform::Animator>(true);
    if (!_animator) return;
    // The handlers hold a checked reference, so an event arriving after this component is gone is
    // ignored.
    platform::Ref<_AnimatorAnimal> self(this);
    _animator->SetEventHandler("PlayAttack", [self](const platform::AnimationEvent& event) {
        if (self) self->PlayAttack(event.intParameter);
    });
    _animator->SetEventHandler("AttackSound", [self](const platform::AnimationEvent&) {
        if (self) self->AttackSound();
    });
    _animator->SetEventHandler("SpawnVFX", [self](const platform::AnimationEvent&) {
        if (self) self->SpawnVFX();
    });
}

void _AnimatorAnimal::ShowUp() {
    if (_animator) _animator->CrossFadeInFixedTime(kShowUp, 0.1f);
}

void _AnimatorAnimal::PlayAttack(int rarity) {
    (void)rarity;
    if (_animator) _animator->CrossFadeInFixedTime(kAttack, 0.1f);
}

void _AnimatorAnimal::AttackSound() { AudioManager::Instance()->PlayOneShotBattle(_nameSoundAttack, 1.0f, 1.0f); }

void _AnimatorAnimal::SpawnVFX() {
    CameraHolder* rig = CameraHolder::Instance();
    rig->Shake(0.2f, rig->cosmetics.Range(0.1f, 0.3f), 10);
    if (!hitEffect) return;
    if (_pointAttack) hitEffect->transform().SetPosition(_pointAttack->Position());
    // Clearing first removes particles left from the previous hit, so they do not linger when the
    // effect restarts at its new place.
    hitEffect->Clear();
    hitEffect->Play();
}

void _AnimatorAnimal::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_pointAttack);
    map.Remap(hitEffect);
    map.Remap(_animator);
}
