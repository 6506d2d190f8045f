// Tolm::FillText: counts a number label from one value to another over a short time, popping the
// label up while it counts and back down at the end. The HUD counters and the battle cards each own
// one next to their label.
//
//     fill->FillFloatText(goldLabel, 90, 100, /*delay=*/0.2f, /*timeFill=*/0.5f, [this] { OnCounted(); });
//
// A count waits `delay` seconds of game time, fires onStartFill, then every frame for `timeFill`
// seconds shows the linear blend from `current` to `target` rounded to the nearest whole number
// (halves to even, 2.5 shows 2 and 3.5 shows 4; a negative result shows 0), and finally shows
// `target` itself in the general number format ("100", "12.5", "-3") and runs onCompleted. The
// first frame shows the rounded `current`.
//
// With isScaleToFill, the label's scale tweens to scaleTextFill over timeFill with BounceEaseOut
// while it counts, and back to 1 over 0.1 s with BounceEaseIn at the end, through the framework's
// tween engine (Tolm::Tweener): a scene that counts with this component holds a live Tweener.
//
// At most one count runs: a new call stops the running one where it stands (its onCompleted never
// runs) and counts from its own `current`. Disabling the component stops the count without its
// completion. On an object that is not active in the hierarchy, a call runs onCompleted at once and
// leaves the label as it is. A label destroyed mid-count is no longer written; the count still
// completes.
// Main thread only.
#pragma once

#include <functional>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event.h"

namespace Tolm {

class FillText : public platform::Component {
public:
    using Callback = std::function<void()>;

    // Seconds of the count and of the pop; every call overwrites it.
    float timeFill = 1.0f;
    // The delay of the latest call; stored only.
    float delayFill = 0.0f;
    // Pop the label while counting.
    bool isScaleToFill = true;
    // Uniform scale of the label at the top of the pop.
    float scaleTextFill = 1.25f;
    // Fired when a count begins, after its delay.
    platform::ui::UiEvent<> onStartFill;
    // The running count, if any.
    platform::RoutineHandle currentRoutine;

    FillText() = default;
    // A clone takes the settings, not the running count.
    FillText(const FillText& other)
        : platform::Component(other),
          timeFill(other.timeFill),
          delayFill(other.delayFill),
          isScaleToFill(other.isScaleToFill),
          scaleTextFill(other.scaleTextFill) {}

    // Counts `textFill` from `current` to `target` (see the block above).
    void FillFloatText(platform::ui::Text* textFill, float current, float target, float delay, float timeFill,
                       Callback onCompleted = {});

    // Forgets the running count and stops every routine of this component.
    void OnDisable() override;

private:
    platform::Routine Count(platform::Ref<platform::ui::Text> textFill, float current, float target, float delay,
                            float duration, Callback onCompleted);
};

}  // namespace Tolm
