#pragma once
// Tweens of a UI slider's value, tied to the slider: every step sets the value and tells the
// slider's listeners, as a drag would.
//
//     Tweens::SliderValue(*expBar, 0.75f, 0.5f);

#include "platform/tween/tween.h"
#include "platform/ui/slider.h"

namespace platform::Tweens {

Tween SliderValue(ui::Slider& slider, float end, float seconds);

}  // namespace platform::Tweens
