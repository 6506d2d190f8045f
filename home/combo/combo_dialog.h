// ComboDialog: the daily combo's popup, opened by the promotion chain on the special combo's day.
// It sells today's combo (its buy button takes the combo's offer like every offer popup; the
// packs are granted by GlobalManager through the combo lookup) and counts down to local midnight,
// stopping at 00:00:00.
#pragma once

#include "home/promo/base_promo.h"
#include "platform/ui/text.h"

class ComboDialog : public BasePromo {
public:
    platform::Ref<platform::ui::Text> _remainText;
    platform::Ref<platform::ui::Text> _descriptionText;  // optional: what the combo holds
    float timeRemain = 0.0f;

    void RemapReferences(const platform::CloneMap& map) override;
    void Show(Action onShow = {}) override;
    void SetupItem() override;
    void Update() override;

private:
    void ShowRemain();
};
