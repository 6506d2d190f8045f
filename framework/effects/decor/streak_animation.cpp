/*
 * SetValue rewrites the label and starts a Pop routine. Older pops are retired through _key, which
 * each new Pop raises and a running one compares every frame.
 */
#include "framework/effects/decor/streak_animation.h"

#include <string>

#include "platform/math/mathf.h"
#include "platform/time.h"

namespace Tolm {

void StreakAnimation::SetValue(std::int32_t initialValue, std::int32_t newValue) {
    // Only newValue is compared, so a changed initialValue alone leaves the label as it is.
    if (newValue == _currentValue) return;
    _currentValue = newValue;
    std::string label = "\u00D7 " + std::to_string(initialValue);
    if (newValue != 0) label += " + " + std::to_string(newValue);
    if (_text) _text->SetText(label);
    StartRoutine(Pop());
}

void StreakAnimation::SetScale(float scale) {
    if (_rt) _rt->SetLocalScale(platform::Vector3(scale, scale, scale));
}

platform::Routine StreakAnimation::Pop() {
    const std::uint8_t key = ++_key;
    float progress = 0.0f;
    while (progress < 1.0f) {
        if (_key != key) co_return;
        // A zero duration would make 0 / 0 on a zero-length frame: a pop that never ends.
        progress += _duration > 0.0f ? platform::Time::UnscaledDeltaTime() / _duration : 1.0f;
        // Progress can pass 1 on the last frame, hence the clamp; with the defaults, progress 0.25
        // gives 1.5 - 0.9 * 0.25 = 1.275.
        SetScale(_startScale + (_endScale - _startScale) * platform::Mathf::Clamp01(progress));
        co_yield platform::NextFrame{};
    }
    if (_key == key) SetScale(_endScale);
}

}  // namespace Tolm
