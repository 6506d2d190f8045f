// Tolm::Health: a hit-point counter a component holds as a field: damage and healing clamp to
// 0..max, report through `changed`, `onDamage` and `onDeath` (in that order), and redraw the
// "{cur}/{max}" label and the bar's x scale when those are set.
//
//   Tolm::Health health;            // 10 of 10
//   health.display = label; health.bar = &barFill->transform();
//   health.changed = [](Tolm::HealthValue v) { ... };
//   health.TakeDamage(15, attacker);  // 0 of 10: changed, onDamage, onDeath
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>

#include "platform/object.h"
#include "platform/transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event.h"

namespace Tolm {

struct HealthValue {
    std::int32_t current = 0;
    std::int32_t max = 0;
    float ratio = 0;
    HealthValue(std::int32_t current, std::int32_t max)
        : current(current), max(max), ratio(static_cast<float>(current) / static_cast<float>(max)) {}
};

class Health {
public:
    std::int32_t cur = 10;
    std::int32_t max = 10;
    platform::Ref<platform::ui::Text> display;
    platform::Ref<platform::Transform> bar;
    platform::ui::UiEvent<> onDeath;
    platform::ui::UiEvent<> onDamage;
    std::function<void(HealthValue)> changed;

    std::int32_t Current() const { return cur; }
    std::int32_t Max() const { return max; }
    // cur / max; infinity or not-a-number for a max of 0.
    float Ratio() const { return static_cast<float>(cur) / static_cast<float>(max); }
    HealthValue Get() const { return {cur, max}; }

    void Init() { UpdateDisplays(); }

    template <class T>
    void TakeDamage(std::int32_t amount, const T& /*source*/) {
        cur = std::max(cur - amount, 0);
        if (changed) changed(Get());
        onDamage.Invoke();
        if (cur <= 0) onDeath.Invoke();
        UpdateDisplays();
    }
    void Heal(std::int32_t amount);
    void UpdateDisplays();
};

}  // namespace Tolm
