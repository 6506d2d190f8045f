// Folder home/effects: small scene effects the scenes carry (particle triggers and speed curves, UV
// scrolling, markers) and the developer's list-search measurement.
//
// AnimEvent: lets an animation event play a particle effect.
#pragma once

#include "platform/anim/particle_system.h"
#include "platform/component.h"
#include "platform/object.h"

class AnimEvent : public platform::Component {
public:
    platform::Ref<platform::ParticleSystem> fx;
    void PlayFx() {
        if (fx) fx->Play();
    }
    void RemapReferences(const platform::CloneMap& map) override { map.Remap(fx); }
};
