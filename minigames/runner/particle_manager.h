// ParticleManager: the runner scene's pool of particle effects, one per child, reached through
// `instance` once its object exists. PlayParticle(index, at) moves that child to a world position
// and plays its effect from the start. The game does not call it.
//
// PersistentObjects: marks its object to survive scene loads when created.
#pragma once

#include "platform/component.h"
#include "platform/math/vector3.h"

class ParticleManager : public platform::Component {
public:
    static ParticleManager* instance;

    void Awake() override;
    void OnDestroy() override;
    // A child index out of range, or a child without an effect, plays nothing.
    void PlayParticle(int index, platform::Vector3 position);
};

class PersistentObjects : public platform::Component {
public:
    void Awake() override;
};
