// ModelPreview: the 3D model of a card class on its stand in the collection room, shown once the
// player has an Ultimate card of the class: with its show-up effect when it arrives, at once when
// the room is filled after a restart.
#pragma once

#include "platform/anim/particle_system.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/transform.h"

class ModelPreview : public platform::Component {
public:
    static constexpr float kShowUpDelay = 0.8f;
    static constexpr float kShowUpSeconds = 0.5f;

    platform::Ref<platform::Transform> model;
    platform::Ref<platform::Transform> modelVfx;
    platform::Ref<platform::ParticleSystem> VFXShowUp;
    platform::Ref<platform::GameObject> prefShow;
    platform::Ref<platform::GameObject> modelSpawn;

    void ShowModel();
    void UpdateShowModel();
    void OnShowUp();

    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Routine DelayAction(float seconds, std::function<void()> action);
};
