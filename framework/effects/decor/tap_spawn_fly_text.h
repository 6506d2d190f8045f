// Tolm::TapSpawnFlyText: spawns a floating damage-style number (a copy of flyTextTemplate with a
// Tolm::FlyingText) one unit above this object, under `parent`, each time the scene calls
// SpawnFlyText (a tap, typically). The number is a random whole number from -98 to -1.
#pragma once

#include "framework/screens/element_ui.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace Tolm {

class TapSpawnFlyText : public ElementUI {
public:
    // The floating text to copy; should carry a Tolm::FlyingText.
    platform::Ref<platform::GameObject> flyTextTemplate;
    // Where the copies go.
    platform::Ref<platform::Transform> parent;
    float speedFlyText = 50.0f;
    float duration = 0.5f;

    // One floating number; logs an error and does nothing without a template.
    void SpawnFlyText();
    void RemapReferences(const platform::CloneMap& map) override {
        map.Remap(flyTextTemplate);
        map.Remap(parent);
    }
};

}  // namespace Tolm
