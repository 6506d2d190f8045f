// Tolm::Appearer: pops its object in by scaling it up to (1, 1, 1) and out by scaling it down,
// through the framework's tween engine (Tolm::Tweener, which must be in the scene).
//
// On every enabling the object snaps to scaleInitial and, with appearAfter of 0 or more, pops in
// after that many seconds of game time; a negative appearAfter waits for an explicit Show.
// Disabling cancels pending Show and Hide calls. Scene buttons and animations call Show, Hide and
// HideWithDelay; the speech bubble and the action button use it to pop themselves.
//
//     auto* pop = panel->AddComponent<Tolm::Appearer>();
//     pop->appearAfter = -1;     // stay hidden until asked
//     pop->Show();               // 0.3 s BounceEaseOut to unit scale
#pragma once

#include "framework/tween/tween_easings.h"
#include "platform/component.h"
#include "platform/math/vector3.h"

namespace Tolm {

class Appearer : public platform::Component {
public:
    // Ease of the pop-in.
    TweenEasings::Easings animStartButton = TweenEasings::Easings::BounceEaseOut;
    // Ease of the pop-out.
    TweenEasings::Easings animEndButton = TweenEasings::Easings::ExponentialEaseIn;
    // Seconds of either tween.
    float duration = 0.3f;
    // Delay of the automatic pop-in on enabling; negative: none.
    float appearAfter = 0.0f;
    // Delay used by HideWithDelay.
    float hideDelay = 0.0f;
    // Scale set at once on enabling.
    platform::Vector3 scaleInitial{0, 0, 0};
    // Target scale of the pop-out.
    platform::Vector3 scaleHide{0, 0, 0};
    // The last command was a pop-in.
    bool shown = false;

    // Tweens the scale to (1, 1, 1) with animStartButton; sets shown.
    void Show();
    // Tweens the scale to scaleHide with animEndButton; clears shown.
    void Hide();
    // Hide after hideDelay seconds of game time.
    void HideWithDelay();

    void OnEnable() override;
    void OnDisable() override;

private:
    void TweenScale(platform::Vector3 target, TweenEasings::Easings ease);
};

}  // namespace Tolm
