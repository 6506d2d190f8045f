#include "framework/widgets/text_effects/appearer.h"

#include "framework/tween/tweener.h"
#include "platform/transform.h"

namespace Tolm {

namespace {
constexpr const char* kShow = "Show";
constexpr const char* kHide = "Hide";
}  // namespace

void Appearer::OnEnable() {
    transform().SetLocalScale(scaleInitial);
    if (appearAfter >= 0.0f) Invoke(kShow, appearAfter, [this] { Show(); });
}

void Appearer::OnDisable() {
    CancelInvoke(kShow);
    CancelInvoke(kHide);
}

void Appearer::Show() {
    TweenScale(platform::Vector3::one, animStartButton);
    shown = true;
}

void Appearer::Hide() {
    TweenScale(scaleHide, animEndButton);
    shown = false;
}

void Appearer::HideWithDelay() { Invoke(kHide, hideDelay, [this] { Hide(); }); }

void Appearer::TweenScale(platform::Vector3 target, TweenEasings::Easings ease) {
    // The shortcut replaces a running scale tween and sets ignore-time-scale, which only makes a
    // start delay real-time; there is none, so the pop follows game time.
    Tweener::ScaleTo(&transform(), target, duration, TweenEasings::GetEasing(ease));
}

}  // namespace Tolm
