/*
 * Heals up to max, then reports through changed before redrawing the label and bar, the same order
 * TakeDamage keeps.
 */
#include "framework/components/health.h"

#include <string>

#include "framework/tween/tweener.h"

namespace Tolm {

void Health::Heal(std::int32_t amount) {
    cur = std::min(cur + amount, max);
    if (changed) changed(HealthValue(cur, max));
    UpdateDisplays();
}

void Health::UpdateDisplays() {
    if (display) display->SetText(std::to_string(cur) + "/" + std::to_string(max));
    // Only x follows the ratio: 5 of 10 scales the bar to (0.5, 1, 1).
    if (bar) Tweener::ScaleToBounceOut(bar.Get(), platform::Vector3(Ratio(), 1, 1), 0.2f);
}

}  // namespace Tolm
