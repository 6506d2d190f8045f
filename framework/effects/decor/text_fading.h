// Tolm::TextFading: fades a label in and out once per _duration seconds of game time, between
// _colorEnd (made transparent at creation) and _color at the middle of each cycle.
#pragma once

#include "platform/component.h"
#include "platform/math/color.h"
#include "platform/ui/text.h"

namespace Tolm {

class TextFading : public platform::Component {
public:
    // The label, taken from the object at creation.
    platform::Ref<platform::ui::Text> _text;
    // Seconds per fade in and out; 0 or less leaves the label as it is.
    float _duration = 1.0f;
    platform::Color _color{1, 1, 1, 1};
    platform::Color _colorEnd{1, 1, 1, 1};

    // 4c - 4c^2: 0 at 0 and 1, 1 at 0.5.
    static float Parabole(float c) { return 4.0f * c - 4.0f * c * c; }

    void Awake() override;
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override { map.Remap(_text); }
};

}  // namespace Tolm
