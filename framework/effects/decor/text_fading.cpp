/*
 * Derives the colour from absolute game time each frame, so labels with equal _duration fade in
 * step.
 */
#include "framework/effects/decor/text_fading.h"

#include "platform/math/mathf.h"
#include "platform/time.h"

namespace Tolm {

using platform::Mathf;

void TextFading::Awake() {
    _text = GetComponent<platform::ui::Text>();
    _colorEnd.a = 0.0f;
}

void TextFading::Update() {
    if (!_text || _duration <= 0.0f) return;  // no cycle to follow (and no 0 / 0 colour)
    const float cycles = platform::Time::TimeSinceStart() / _duration;
    // At 4.5 s with _duration 2, cycles is 2.25, c is 0.25 and p is 0.75.
    const float c = cycles - Mathf::Floor(cycles);
    const float p = Mathf::Clamp01(Parabole(c));
    _text->SetColor(_colorEnd + (_color - _colorEnd) * p);
}

}  // namespace Tolm
