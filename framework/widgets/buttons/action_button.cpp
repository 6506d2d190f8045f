/*
 * Translates pointer enter, exit and click into scale tweens, tint, tilt and the switch between
 * the two look objects. Enter applies the hover look, while exit and disabling both undo the tint
 * and tilt through RestoreLook. Each pointer handler first tests done, so a hiding click shuts all
 * three off together. Optional references are fetched with Get and skipped when missing.
 */
#include "framework/widgets/buttons/action_button.h"

#include "framework/tween/tweener.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/math/quaternion.h"
#include "platform/transform.h"

namespace Tolm {

namespace {
constexpr float kEnterScale = 1.1f;
constexpr float kPopSeconds = 0.2f;
constexpr float kLabelReturnSeconds = 0.1f;
constexpr float kMaxTiltDegrees = 5.0f;

platform::Vector3 Uniform(float s) { return {s, s, s}; }
}  // namespace

void ActionButton::OnBtn(bool isOn) {
    if (platform::GameObject* on = onBtn.Get()) on->SetActive(isOn);
    if (platform::GameObject* off = offBtn.Get()) off->SetActive(!isOn);
}

void ActionButton::OnPointerEnter(platform::ui::PointerEventData& eventData) {
    (void)eventData;
    if (done) return;
    hovered = true;
    OnBtn(true);
    if (isAnimEnter)
        Tweener::ScaleTo(&transform(), Uniform(kEnterScale), kPopSeconds,
                         TweenEasings::GetEasing(TweenEasings::Easings::BounceEaseOut));
    if (isChangeColor) Tint(hoverColor);
    if (isRotating) {
        const float angle = platform::Engine::Current().Random().Range(-kMaxTiltDegrees, kMaxTiltDegrees);
        transform().SetLocalRotation(platform::Quaternion::Euler(0, 0, angle));
    }
}

void ActionButton::OnPointerExit(platform::ui::PointerEventData& eventData) {
    (void)eventData;
    if (done) return;
    OnBtn(false);
    hovered = false;
    const auto ease = TweenEasings::GetEasing(TweenEasings::Easings::QuadraticEaseOut);
    // Runs even with isAnimEnter off, because a click may have left the button at scaleHover.
    Tweener::ScaleTo(&transform(), platform::Vector3::one, kPopSeconds, ease);
    if (platform::ui::Text* label = text.Get())
        Tweener::ScaleTo(&label->transform(), platform::Vector3::one, kLabelReturnSeconds, ease);
    RestoreLook();
}

void ActionButton::OnPointerClick(platform::ui::PointerEventData& eventData) {
    (void)eventData;
    if (done) return;
    if (isHidesOnClick) {
        if (Appearer* pop = appearer.Get()) pop->Hide();
        // Set before the listeners run, so a click raised from inside action is ignored, and the
        // pointer exit that follows starts no scale tween against the hide.
        done = true;
    }
    action.Invoke();
    if (isScaler)
        Tweener::ScaleTo(&transform(), Uniform(scaleHover), kPopSeconds,
                         TweenEasings::GetEasing(TweenEasings::Easings::QuadraticEaseOut));
}

void ActionButton::OnDisable() {
    hovered = false;
    RestoreLook();
}

void ActionButton::OnValidate() {
    if (isChangeColor) Tint(normalColor);
}

// Every caller checks isChangeColor first, so isChangeTextColor has no effect while isChangeColor
// is off.
void ActionButton::Tint(platform::Color color) {
    if (platform::ui::Image* image = bg.Get()) image->SetColor(color);
    if (isChangeTextColor) {
        if (platform::ui::Text* label = text.Get()) label->SetColor(color);
    }
}

// Each step has its own switch, so a button with an effect turned off keeps the colour or rotation
// it was given elsewhere.
void ActionButton::RestoreLook() {
    if (isChangeColor) Tint(normalColor);
    if (isRotating) transform().SetLocalRotation(platform::Quaternion::identity);
}

void ActionButton::RemapReferences(const platform::CloneMap& map) {
    map.Remap(text);
    map.Remap(appearer);
    map.Remap(bg);
    map.Remap(onBtn);
    map.Remap(offBtn);
}

}  // namespace Tolm
