/*
 * Moves a chosen child to a world position and restarts its particle effect. The manager that woke
 * last is the shared instance.
 */
#include "minigames/runner/particle_manager.h"

#include "platform/anim/particle_system.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/transform.h"

ParticleManager* ParticleManager::instance = nullptr;

void ParticleManager::Awake() { instance = this; }

void ParticleManager::OnDestroy() {
    // A later manager may already hold the pointer, so an older one being destroyed must not clear
    // it.
    if (instance == this) instance = nullptr;
}

void ParticleManager::PlayParticle(int index, platform::Vector3 position) {
    if (index < 0 || static_cast<size_t>(index) >= transform().ChildCount()) return;
    platform::Transform& child = transform().GetChild(static_cast<size_t>(index));
    child.SetPosition(position);
    auto* effect = child.gameObject().GetComponent<platform::ParticleSystem>();
    if (!effect) return;
    effect->Clear();
    effect->Play();
}

void PersistentObjects::Awake() { platform::DontDestroyOnLoad(&gameObject()); }
