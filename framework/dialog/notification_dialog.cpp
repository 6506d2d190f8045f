#include "framework/dialog/notification_dialog.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/math/mathf.h"
#include "platform/time.h"
#include "platform/tween/ease.h"

namespace Tolm {
namespace {

float Progress(float elapsed, float duration) { return std::clamp(elapsed / duration, 0.0f, 1.0f); }

}  // namespace

void NotificationDialog::Awake() { canvasGroup = gameObject().GetComponent<platform::ui::CanvasGroup>(); }

void NotificationDialog::RemapReferences(const platform::CloneMap& map) {
    map.Remap(pivotTransform);
    map.Remap(messageLabel);
    map.Remap(canvasGroup);
}

void NotificationDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    SetPanelY(0.0f);
}

void NotificationDialog::Play(const std::string& message, float delayHide, float pointYSpawn, float moveY) {
    if (messageLabel) messageLabel->SetText(message);
    const platform::RoutineHandle handle = StartRoutine(Animate(delayHide, pointYSpawn, moveY));
    if (!handle.Valid()) {
        // The toast's object is inactive (its parent is hidden), so nothing can animate it; it
        // still goes when its time is up rather than staying for good.
        platform::Destroy(&gameObject(), kMoveSeconds + std::max(delayHide, 0.0f) + kFadeOutSeconds);
    }
}

void NotificationDialog::SetPanelY(float y) {
    if (!pivotTransform) return;
    platform::Vector2 position = pivotTransform->AnchoredPosition();
    position.y = y;
    pivotTransform->SetAnchoredPosition(position);
}

platform::Routine NotificationDialog::Animate(float delayHide, float pointYSpawn, float moveY) {
    // One clock for the whole time line, so the steps do not drift apart frame by frame.
    const float fadeOutStart = kMoveSeconds + std::max(delayHide, 0.0f);
    const float end = fadeOutStart + kFadeOutSeconds;
    const float alphaFrom = canvasGroup ? canvasGroup->alpha : 1.0f;
    float fadeOutFrom = 1.0f;
    bool fadingOut = false;
    float elapsed = 0.0f;
    SetPanelY(pointYSpawn);
    while (true) {
        const float moved = platform::EaseValue(platform::Ease::OutBack, Progress(elapsed, kMoveSeconds));
        SetPanelY(platform::Mathf::LerpUnclamped(pointYSpawn, moveY, moved));
        if (canvasGroup) {
            if (elapsed < fadeOutStart) {
                canvasGroup->alpha = platform::Mathf::Lerp(alphaFrom, 1.0f, Progress(elapsed, kFadeInSeconds));
            } else {
                if (!fadingOut) {
                    fadingOut = true;
                    fadeOutFrom = canvasGroup->alpha;
                }
                canvasGroup->alpha =
                    platform::Mathf::Lerp(fadeOutFrom, 0.0f, Progress(elapsed - fadeOutStart, kFadeOutSeconds));
            }
        }
        if (elapsed >= end) break;
        co_yield platform::NextFrame{};
        elapsed += platform::Time::DeltaTime();
    }
    platform::Destroy(&gameObject());
}

}  // namespace Tolm
