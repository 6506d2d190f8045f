// ReadyGo: a "3, 2, 1, FIGHT" countdown label driven by animations: the intro (the animation of
// the object it stands in, playing whenever that object shows) calls InitCD and PlayAnim, and the
// countdown's own animation calls OnCD (three calls show "2", "1", "FIGHT").
//
//   intro:     "InitCD" (label "3", hidden, countdown stopped), "PlayAnim" (label shown, countdown on)
//   countdown: "CD" three times
#pragma once

#include <cstdint>

#include "platform/anim/timeline.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/text.h"

class ReadyGo : public platform::Component {
public:
    static constexpr const char* kCountMarker = "CD";
    static constexpr const char* kInitMarker = "InitCD";
    static constexpr const char* kPlayMarker = "PlayAnim";

    platform::Ref<platform::Timeline> _animReady;
    platform::Ref<platform::Timeline> _animIntro;  // may be absent: then something else starts it
    platform::Ref<platform::ui::Text> _txtCD;
    int32_t _cd = 3;

    // Connects the countdown's "CD" markers to OnCD, and the intro's "InitCD" and "PlayAnim".
    void Awake() override;
    // _cd = 3; the label shows "3" and is hidden; the animation is stopped.
    void InitCD();
    void PlayAnim();
    // One step down: the label shows the new value, or "FIGHT" after 1.
    void OnCD();
    void RemapReferences(const platform::CloneMap& map) override;
};
