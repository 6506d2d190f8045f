#include "framework/widgets/hold/hold_button_in_time.h"

#include "framework/tween/tween_easings.h"
#include "framework/tween/tweener.h"
#include "platform/input/input.h"
#include "platform/time.h"

namespace Tolm {

namespace {
constexpr float kHideTextAfter = 2.0f;
}

void HoldButtonInTime::Start() {
    transform().SetLocalScale(hiddenSize);
    isCompleted = false;
}

bool HoldButtonInTime::Held() {
    if (TypeHold == ETypeHold::Keyboard) isProgress = platform::Input::GetKey(platform::KeyCode::Escape);
    return isProgress;
}

void HoldButtonInTime::Update() {
    const bool held = Held();
    if (held) {
        // Started once per hold: the tween engine takes a tween's start a frame after the call, so
        // one restarted every frame would never move and the object would stay hidden.
        if (!wasHeld_) {
            Tweener::ScaleTo(&transform(), platform::Vector3(1, 1, 1), speed,
                             TweenEasings::GetEasing(TweenEasings::Easings::BounceEaseOut));
        }
        escHeldFor += platform::Time::DeltaTime();
        CancelInvoke("HideText");
        Invoke("HideText", kHideTextAfter, [this] { HideText(); });
    } else {
        escHeldFor = 0.0f;
    }
    wasHeld_ = held;

    if (escHeldFor > timeCompleted && !isCompleted) {
        isCompleted = true;
        OnCompleted();
    }
    if (bar) bar->SetLocalScale(platform::Vector3(escHeldFor / timeCompleted, 1, 1));
}

void HoldButtonInTime::OnPointerClick(platform::ui::PointerEventData& eventData) {
    (void)eventData;
    isProgress = true;
}

void HoldButtonInTime::OnPointerUp(platform::ui::PointerEventData& eventData) {
    (void)eventData;
    isProgress = false;
}

}  // namespace Tolm
