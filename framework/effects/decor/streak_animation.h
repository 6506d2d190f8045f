// Tolm::StreakAnimation: a streak counter that pops: SetValue writes "× <initial>" or
// "× <initial> + <new>" into the label when the streak value changes and shrinks the rectangle
// from _startScale to _endScale over _duration seconds of real time. A newer pop takes over the
// scale at once; the older one stops without touching it.
#pragma once

#include <cstdint>

#include "platform/component.h"
#include "platform/routine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Tolm {

class StreakAnimation : public platform::Component {
public:
    platform::Ref<platform::ui::RectTransform> _rt;
    platform::Ref<platform::ui::Text> _text;
    float _startScale = 1.5f;
    float _endScale = 0.6f;
    // Seconds of real time per pop; 0 or less pops at once.
    float _duration = 0.4f;
    std::int32_t _currentValue = 0;
    // Number of the newest pop (wraps at 256).
    std::uint8_t _key = 0;

    // Shows the streak and pops, unless newValue is the value already shown.
    void SetValue(std::int32_t initialValue, std::int32_t newValue);
    void RemapReferences(const platform::CloneMap& map) override {
        map.Remap(_rt);
        map.Remap(_text);
    }

private:
    platform::Routine Pop();
    void SetScale(float scale);
};

}  // namespace Tolm
