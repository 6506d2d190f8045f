// QuestFillBar: a themed progress bar's fill as a component, so a cloned quest row drives its own
// bar: the fill's right anchor follows the value (0..1) and the fill hides at 0.
#pragma once

#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/rect_transform.h"

class QuestFillBar : public platform::Component {
public:
    platform::Ref<platform::ui::RectTransform> fill;

    QuestFillBar() = default;
    QuestFillBar(const QuestFillBar& other) = default;

    // Clamped to 0..1.
    void SetValue(float value);
    float Value() const { return value_; }
    void RemapReferences(const platform::CloneMap& map) override { map.Remap(fill); }

private:
    float value_ = 0;
};
