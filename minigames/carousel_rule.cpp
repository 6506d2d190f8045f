/*
 * Converts between scroll position and item index. Fewer than two items return early, which also
 * keeps PagePosition from dividing by zero; index 7 of 5 items clamps to 1.
 */
#include "minigames/carousel_rule.h"

#include "platform/math/mathf.h"

namespace CarouselRule {

int32_t ItemIndex(float position, int32_t count) {
    if (count < 2) return 0;
    return platform::Mathf::RoundToInt(platform::Mathf::Clamp01(position) * static_cast<float>(count - 1));
}

float PagePosition(int32_t index, int32_t count) {
    if (count < 2) return 0.0f;
    return platform::Mathf::Clamp01(static_cast<float>(index) / static_cast<float>(count - 1));
}

}  // namespace CarouselRule
