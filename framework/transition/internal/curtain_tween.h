// The one scale tween of the curtain and its spinner: through the scene's Tolm::Tweener, no delay,
// replacing the running scale tween of the target, ignore-time-scale on (which touches only the
// delay). The curtain outlives scene loads, so a later scene may lack a tween engine: then the
// target snaps to its end scale and an error is logged, rather than a throw out of the frame
// leaving the screen shut.
#pragma once

#include "framework/tween/tween_easings.h"
#include "framework/tween/tweener.h"
#include "platform/log.h"
#include "platform/transform.h"

namespace Tolm::internal {

inline void CurtainScaleTo(platform::Transform* target, platform::Vector3 scale, float duration,
                           TweenEasings::Easings easing) {
    if (target == nullptr) return;
    if (Tweener::Instance() == nullptr) {
        platform::Log::Error("scene transition: no Tweener in the scene; scale set at once");
        target->SetLocalScale(scale);
        return;
    }
    Tweener::ScaleTo(target, scale, duration, TweenEasings::GetEasing(easing));
}

}  // namespace Tolm::internal
