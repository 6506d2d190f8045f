// Tolm::WobblingText: makes the characters of a rich-text label on the same object bob up and
// down in a travelling wave, every frame, on game time.
//
// Character k (counted over the label's visible text, markup skipped) moves by
// amount * sin(baseOffset + k * 0.5 + t * speed); its upper corners by that times topModifier and
// its lower corners times bottomModifier. EndIndex limits the wave to the first characters.
//
//     auto* wobble = title->gameObject().AddComponent<Tolm::WobblingText>();
//     wobble->amount = 4; wobble->speed = 6;
//     wobble->SetEndIndex(5);      // only the first five letters
#pragma once

#include <cstdint>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/text.h"

namespace Tolm {

class WobblingText : public platform::Component {
public:
    // Height of the wave, label units.
    float amount = 0.01f;
    // Angular speed of the wave, radians per second.
    float speed = 2.0f;
    // Factor on the offset of a character's two upper corners.
    float topModifier = 1.0f;
    // Factor on the offset of its two lower corners.
    float bottomModifier = 1.0f;
    // The label; found on the object when it wakes, added when missing.
    platform::Ref<platform::ui::Text> textField;
    // Phase, random in 0..0.2 from the engine's random source on waking, so labels bob apart.
    float baseOffset = 0.0f;

    // Number of leading characters animated; negative: all.
    std::int32_t EndIndex() const { return endIndex_; }
    void SetEndIndex(std::int32_t value) { endIndex_ = value; }
    // Copies amount and speed from another wobble.
    void Clone(const WobblingText& wobble);

    void Awake() override;
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override { map.Remap(textField); }

private:
    std::int32_t endIndex_ = -1;
};

}  // namespace Tolm
