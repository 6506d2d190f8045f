/*
 * Drives a slider through its own Value and SetValue, with the slider itself as the tween's
 * target.
 */
#include "platform/tween/slider_tweens.h"

#include "platform/tween/tweens.h"

namespace platform::Tweens {

Tween SliderValue(ui::Slider& slider, float end, float seconds) {
  return To<float>([&slider] { return slider.Value(); }, [&slider](float v) { slider.SetValue(v); }, end, seconds,
                   &slider);
}

}  // namespace platform::Tweens
