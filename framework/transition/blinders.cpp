/*
 * Opens and closes two panels with scale tweens and announces completion from its own timers, not
 * from the tweens. The isOpen flag flips when a movement starts, so it tells the direction last
 * asked for, not where the panels are.
 */
#include "framework/transition/blinders.h"

#include "framework/transition/internal/curtain_tween.h"

namespace Tolm {

namespace {
const platform::Vector3 kClosed(1, 1, 1);
const platform::Vector3 kOpen(0, 1, 1);
constexpr float kOpenAtStartDelay = 0.5f;
// The completion events fire this far into a tween.
constexpr float kCompletedAt = 0.6f;
}  // namespace

void Blinders::Awake() {
    isOpen = startsOpen;
    // An open start leaves the panels at whatever scale the scene gave them.
    if (startsOpen) return;
    if (left) left->SetLocalScale(kClosed);
    if (right) right->SetLocalScale(kClosed);
}

void Blinders::Start() {
    if (!startsOpen && openAtStart) Invoke("Open", kOpenAtStartDelay, [this] { Open(); });
}

void Blinders::Open() {
    TweenPanels(kOpen);
    // With the default duration of 0.3 s this fires after 0.18 s.
    Invoke("OpenCloseCompleted", duration * kCompletedAt, [this] { OpenCloseCompleted(); });
    isOpen = true;
}

void Blinders::Close() {
    // A repeated call while closing stops here, so closeCompleted is not scheduled twice.
    if (!isOpen) return;
    TweenPanels(kClosed);
    Invoke("CloseCloseCompleted", duration * kCompletedAt, [this] { CloseCloseCompleted(); });
    isOpen = false;
}

void Blinders::TweenPanels(platform::Vector3 scale) {
    internal::CurtainScaleTo(left.Get(), scale, duration, TweenEasings::Easings::BounceEaseOut);
    internal::CurtainScaleTo(right.Get(), scale, duration, TweenEasings::Easings::BounceEaseOut);
}

void Blinders::RemapReferences(const platform::CloneMap& map) {
    map.Remap(left);
    map.Remap(right);
}

}  // namespace Tolm
