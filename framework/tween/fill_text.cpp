/*
 * Counts a number label up or down from a routine that resumes each frame, with an optional scale
 * pop around it. FillFloatText replaces the running count and keeps its handle in currentRoutine;
 * Count clears that handle itself when it reaches the end.
 */
#include "framework/tween/fill_text.h"

#include <string>
#include <utility>

#include "framework/tween/tween_easings.h"
#include "framework/tween/tweener.h"
#include "platform/game_object.h"
#include "platform/invariant.h"
#include "platform/math/mathf.h"
#include "platform/math/vector3.h"
#include "platform/time.h"

namespace Tolm {

namespace {

// A count frame's text: the nearest whole number (halves to even), never below 0.
std::string CountText(float value) {
    const int shown = platform::Mathf::RoundToInt(value);
    // A target of -3 therefore shows 0 on negative frames and "-3" only from the final write.
    return std::to_string(shown < 0 ? 0 : shown);
}

}  // namespace

void FillText::FillFloatText(platform::ui::Text* textFill, float current, float target, float delay,
                             float timeFill, Callback onCompleted) {
    if (!gameObject().ActiveInHierarchy()) {
        if (onCompleted) onCompleted();
        return;
    }
    this->timeFill = timeFill;
    delayFill = delay;
    // Two live counts would write to their labels in turn and share one handle, so the old one
    // ends first.
    if (currentRoutine.Valid()) StopRoutine(currentRoutine);
    currentRoutine = StartRoutine(Count(textFill, current, target, delay, timeFill, std::move(onCompleted)));
}

void FillText::OnDisable() {
    currentRoutine = {};
    StopAllRoutines();
}

// The label is held as a Ref because it may be destroyed between frames; each use after a wait
// tests it again.
platform::Routine FillText::Count(platform::Ref<platform::ui::Text> textFill, float current, float target,
                                  float delay, float duration, Callback onCompleted) {
    co_yield platform::WaitForSeconds{delay};
    onStartFill.Invoke();

    if (isScaleToFill && textFill) {
        const float s = scaleTextFill;
        Tweener::ScaleTo(&textFill->transform(), platform::Vector3(s, s, s), duration, &TweenEasings::BounceEaseOut,
                         0.0f);
    }

    float elapsed = 0.0f;
    // A duration of 0 skips the loop and goes straight to the target text.
    while (elapsed < duration) {
        // From 90 to 100 over 0.5 s, an elapsed time of 0.25 s gives t = 0.5 and the text 95.
        const float t = platform::Mathf::Clamp01(elapsed / duration);
        if (textFill) textFill->SetText(CountText(current + t * (target - current)));
        elapsed += platform::Time::DeltaTime();
        co_yield platform::NextFrame{};
    }

    if (isScaleToFill && textFill) {
        Tweener::ScaleTo(&textFill->transform(), platform::Vector3(1.0f, 1.0f, 1.0f), 0.1f,
                         &TweenEasings::BounceEaseIn, 0.0f);
    }
    if (textFill) textFill->SetText(platform::Invariant::ToString(target));
    // Cleared before the callback, which may start a new count: clearing afterwards would wipe the
    // new handle, and leaving it set would make that call stop this routine while it is running.
    currentRoutine = {};
    if (onCompleted) onCompleted();
}

}  // namespace Tolm
