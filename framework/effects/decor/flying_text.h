// Tolm::FlyingText: a floating number: after Init it drifts up at `speed` units per second of game
// time while wandering toward a random x in -1..1, fades out over `duration` seconds and shrinks to
// half its start scale, then destroys its object. Made by Tolm::TapSpawnFlyText.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/math/vector2.h"
#include "platform/ui/text.h"

namespace Tolm {

class FlyingText : public platform::Component {
public:
    // The label, taken from the object when it is created.
    platform::Ref<platform::ui::Text> messess;
    float alpha = 1.0f;
    // Upward drift, units per second.
    float speed = 1.0f;
    // Seconds to fade out.
    float duration = 2.0f;
    // Local scale (x, y) taken at creation.
    platform::Vector2 startScale{1, 1};
    // Only x is used: where the text wanders sideways.
    platform::Vector2 randomPosX;

    void Awake() override;
    // Shows `text` and sets the drift speed and the fade time; draws the sideways target.
    void Init(const std::string& text, float spe, float dur);
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override { map.Remap(messess); }
};

}  // namespace Tolm
