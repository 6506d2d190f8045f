// ReadyGo: a "3, 2, 1, FIGHT" countdown label driven by its own animation: the animation's events
// call InitCD, PlayAnim and OnCD (three OnCD calls show "2", "1", "FIGHT").
#pragma once

#include <cstdint>

#include "platform/anim/timeline.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/text.h"

class ReadyGo : public platform::Component {
public:
    static constexpr const char* kCountMarker = "CD";

    platform::Ref<platform::Timeline> _animReady;
    platform::Ref<platform::ui::Text> _txtCD;
    int32_t _cd = 3;

    // Connects the animation's "CD" markers to OnCD.
    void Awake() override;
    // _cd = 3; the label shows "3" and is hidden; the animation is stopped.
    void InitCD();
    void PlayAnim();
    // One step down: the label shows the new value, or "FIGHT" after 1.
    void OnCD();
    void RemapReferences(const platform::CloneMap& map) override;
};
