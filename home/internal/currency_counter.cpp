/*
 * Changes a stored currency and animates the change on its counter. Stored units are used for the
 * balance and multiplied by the factor for display. Sums are made in 64 bits and narrowed when
 * written back. The count-up is decoration: its last step reads the balance again and shows that.
 */
#include "home/internal/currency_counter.h"

#include <algorithm>
#include <limits>

#include "platform/object.h"
#include "platform/templates.h"
#include "platform/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace home::internal {

namespace {

// The label's pop: strength, vibrato and randomness of the rotation shake.
constexpr float kShakeStrength = 10.0f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90.0f;

// Keeps a sum inside 0 to 2147483647: 5 - 8 is stored as 0, and a sum past the top stays at the
// top instead of wrapping.
int32_t ClampToStored(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

// The tweens end after 0.5 s and the copy is destroyed after 1 s, so the label rests for half a
// second.
void SpawnChangeLabel(platform::Component& counter, platform::GameObject& labelTemplate, int64_t shownChange) {
    platform::GameObject* label = platform::Instantiate(labelTemplate, counter.transform().Parent());
    label->transform().SetPosition(labelTemplate.transform().Position());
    label->SetActive(true);
    if (auto* text = label->GetComponentInChildren<platform::ui::Text>(true)) text->SetText(ChangeLabelText(shownChange));
    platform::Tweens::Scale(label->transform(), 1.0f, kCountSeconds).SetEase(platform::Ease::OutBack);
    platform::Tweens::ShakeRotation(label->transform(), kCountSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness,
                                    /*fadeOut=*/true);
    platform::Destroy(label, kLabelLifetime);
}

}  // namespace

std::string ChangeLabelText(int64_t shown) { return shown > 0 ? "+" + std::to_string(shown) : std::to_string(shown); }

void ShowValue(platform::ui::Text* text, int64_t value) {
    if (text) text->SetText(std::to_string(value));
}

void AddToCounter(platform::Component& counter, const CounterParts& parts, CurrencyBalance balance, int32_t amount,
                  float delay, bool playEffect, Action onCompleted, bool isAddData) {
    const int64_t factor = balance.factor;
    // Widened before multiplying: 300000000 times a factor of 10 would not fit in 32 bits.
    if (parts.labelTemplate) SpawnChangeLabel(counter, *parts.labelTemplate, int64_t{amount} * factor);

    // Both branches count over the same span. Adding 30 to 100 writes 130 and counts from 100; if
    // the caller already stored 130, from goes back to 100.
    int64_t from = balance.get();
    if (isAddData) {
        balance.set(ClampToStored(from + amount));
    } else {
        from = std::max<int64_t>(0, from - amount);
    }

    if (playEffect && parts.effect) {
        // Real time: the effect must play while a dialog has stopped game time.
        platform::Ref<platform::ParticleSystem> effect(parts.effect);
        // The lambda holds a Ref and tests it after the delay, as the effect may be destroyed
        // meanwhile.
        platform::Tweens::DelayedCall(
            delay,
            [effect] {
                if (effect) effect->Play();
            },
            /*ignoreTimeScale=*/true);
    }

    if (!counter.gameObject().ActiveInHierarchy() || !parts.fillText) {
        if (onCompleted) onCompleted();
        return;
    }
    platform::Ref<platform::ui::Text> text(parts.text);
    parts.fillText->FillFloatText(
        parts.text, static_cast<float>(from * factor), static_cast<float>((from + amount) * factor), delay,
        kCountSeconds, [text, balance, factor, onCompleted = std::move(onCompleted)] {
            // Replaces the float count with the exact integer, as floats skip whole numbers above
            // 16777216. It also corrects a clamped change: 5 with -8 counts down to -3, then shows
            // 0.
            ShowValue(text.Get(), int64_t{balance.get()} * factor);
            if (onCompleted) onCompleted();
        });
}

}  // namespace home::internal
