/*
 * Slides the finger between two targets without end: each finished move flips the direction and
 * starts the next, until disabling kills the tween.
 */
#include "minigames/runner/finger_animation.h"

#include <cmath>

#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"

void FingerAnimation::MoveToDestination() {
    if (!rect_ || destinations.size() < 2) return;
    platform::ui::RectTransform* target = (movingLeft ? destinations[1] : destinations[0]).Get();
    if (target == nullptr) return;
    // The running tween is dropped first, so two never pull at once.
    tween_.Kill();
    const platform::Vector3 from = rect_->Position();
    const platform::Vector3 to = target->Position();
    // Targets 600 units apart take 2 seconds at speed 300.
    const float distance = std::hypot(to.x - from.x, to.y - from.y);
    const float seconds = speed > 0.0f ? distance / speed : 0.0f;
    platform::Ref<FingerAnimation> self(this);
    tween_ = platform::Tweens::MoveX(*rect_, to.x, seconds).SetEase(platform::Ease::OutSine).OnComplete([self] {
        if (!self) return;
        self->movingLeft = !self->movingLeft;
        self->MoveToDestination();
    });
}
