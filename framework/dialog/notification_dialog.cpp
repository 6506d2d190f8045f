/*
 * Runs a toast's life as a chain: Play starts the fade-in and the rise, the end of the rise calls
 * FadeOutAndDestroy, and the end of that fade destroys the object. Each callback tests a Ref to
 * the toast, so it does nothing once the toast is gone. A delayed call of equal length stands in
 * for a tween whose target is missing.
 */
#include "framework/dialog/notification_dialog.h"

#include <utility>

#include "platform/game_object.h"
#include "platform/tween/ease.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"

namespace Tolm {

void NotificationDialog::Awake() { canvasGroup = gameObject().GetComponent<platform::ui::CanvasGroup>(); }

void NotificationDialog::RemapReferences(const platform::CloneMap& map) {
    map.Remap(pivotTransform);
    map.Remap(messageLabel);
    map.Remap(canvasGroup);
}

void NotificationDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    // The base Show has already run onShow, so a panel height set there is overwritten.
    SetPanelY(0.0f);
}

void NotificationDialog::Play(const std::string& message, float delayHide, float pointYSpawn, float moveY) {
    if (messageLabel) messageLabel->SetText(message);
    if (canvasGroup) platform::Tweens::Alpha(*canvasGroup, 1.0f, kFadeInSeconds);
    // Must precede the move, which rises from here: from -100 to 150 with ShowNotification's
    // defaults.
    SetPanelY(pointYSpawn);
    const platform::Ref<NotificationDialog> self = this;
    auto afterMove = [self, delayHide] {
        if (self) self.Get()->FadeOutAndDestroy(delayHide);
    };
    if (pivotTransform) {
        platform::Tweens::AnchorPosY(*pivotTransform, moveY, kMoveSeconds)
            .SetEase(platform::Ease::OutBack)
            .OnComplete(std::move(afterMove));
    } else {
        platform::Tweens::DelayedCall(kMoveSeconds, std::move(afterMove));
    }
}

void NotificationDialog::FadeOutAndDestroy(float delayHide) {
    const platform::Ref<NotificationDialog> self = this;
    auto destroy = [self] {
        if (self) platform::Destroy(&self.Get()->gameObject());
    };
    if (canvasGroup) {
        platform::Tweens::Alpha(*canvasGroup, 0.0f, kFadeOutSeconds).SetDelay(delayHide).OnComplete(std::move(destroy));
    } else {
        // With delayHide 2 this fires 2.2 s after the move ends, as the fade would.
        platform::Tweens::DelayedCall(delayHide + kFadeOutSeconds, std::move(destroy));
    }
}

void NotificationDialog::SetPanelY(float y) {
    if (!pivotTransform) return;
    platform::Vector2 position = pivotTransform->AnchoredPosition();
    position.y = y;
    pivotTransform->SetAnchoredPosition(position);
}

}  // namespace Tolm
