/*
 * Lays labelled pieces around a spinner and turns it by tweens. StartSpin launches a scale pulse
 * and a rotation side by side; the rotation's completion leads to FinishSpin, which writes the
 * result, frees the wheel for another spin and notifies listeners. isSpinning spans that whole
 * stretch and turns away further starts. SpawnPieces and FinishSpin divide the circle by the same
 * item count, so wheelItems should not change between them.
 */
#include "framework/widgets/wheel/wheel_spin.h"

#include <cstddef>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/templates.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace Tolm {

using platform::Quaternion;
using platform::Vector3;

namespace {
// The wheel's up direction turned by `degrees` about its z axis.
Vector3 SectorEdge(float degrees) { return Quaternion::Euler(0.0f, 0.0f, degrees) * Vector3::up; }
}  // namespace

void WheelSpin::SpawnPieces() {
    const auto& items = dataWheelSpin.wheelItems;
    if (items.empty()) return;
    if (!dataWheelSpin.pieceTemplate || !spinner) {
        platform::Log::Error("WheelSpin: SpawnPieces needs a pieceTemplate and a spinner");
        return;
    }
    const float sector = 360.0f / static_cast<float>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // With four items, item 0 has edges at 0 and 90 degrees, (0, 1) and (-1, 0). Their
        // midpoint times a radius of 100 is (-50, 50), about 70.7 from the centre: a chord's
        // middle lies inside the circle.
        const Vector3 a = SectorEdge(static_cast<float>(i) * sector);
        const Vector3 b = SectorEdge(static_cast<float>(i + 1) * sector);
        platform::GameObject* piece = platform::Instantiate(*dataWheelSpin.pieceTemplate, spinner.Get());
        if (!piece) continue;
        piece->transform().SetLocalPosition((a + b) / 2.0f * radius);
        if (auto* label = piece->GetComponentInChildren<platform::ui::Text>(true)) label->SetText(items[i]);
    }
}

void WheelSpin::StartSpin() {
    if (isSpinning) return;
    if (!spinner) {
        platform::Log::Error("WheelSpin: StartSpin needs a spinner");
        return;
    }
    // Set only after the spinner check, so a refused start does not block later ones.
    isSpinning = true;
    // The upper bound of an integer Range is excluded, hence the + 1: 3 and 5 give 3, 4 or 5
    // turns.
    const int turns = platform::Engine::Current().Random().Range(minSpinCount, maxSpinCount + 1);
    const float finalAngle = static_cast<float>(turns) * 360.0f;
    const float duration = spinDuration * static_cast<float>(turns);

    platform::Transform& wheel = *spinner;
    platform::Ref<platform::ParticleSystem> vfx = vfxCompleted;
    // The pulse has to end before the rotation, because FinishSpin kills the spinner's tweens.
    // Four turns of 2 s last 8 s; growth ends at about 7.06 s and the shrink at 7.31 s. Spins
    // under roughly 2.7 s leave too little room for it.
    platform::Tweens::Scale(wheel, 1.2f, duration / 1.15f)
        .SetDelay(0.1f)
        .SetEase(platform::Ease::InOutSine)
        .OnComplete([vfx, target = platform::Ref<platform::Transform>(&wheel)] {
            if (vfx) vfx->Play();
            if (target) platform::Tweens::Scale(*target, 1.0f, 0.25f).SetEase(platform::Ease::OutExpo);
        });
    // FastBeyond360 turns through the full angle, such as 1440 degrees, instead of taking the
    // shortest way to an equal rotation.
    platform::Tweens::Rotate(wheel, Vector3(0.0f, 0.0f, finalAngle), duration, platform::RotateMode::FastBeyond360)
        .SetEase(easeType)
        .OnComplete([self = platform::Ref<WheelSpin>(this), finalAngle] {
            if (self) self->FinishSpin(finalAngle);  // the widget may be gone before its spinner
        });
}

void WheelSpin::FinishSpin(float finalAngle) {
    const auto& items = dataWheelSpin.wheelItems;
    // With no items there is no sector to report: the label keeps what it showed.
    if (!items.empty()) {
        const float sector = 360.0f / static_cast<float>(items.size());
        auto index = static_cast<std::size_t>(platform::Mathf::Repeat(finalAngle, 360.0f) / sector);
        // Float rounding in the division could reach items.size(), one past the last item.
        if (index >= items.size()) index = items.size() - 1;
        if (resultText) resultText->SetText("Result: " + items[index]);
    }
    // Cleared, and old tweens killed, before the event fires, so a listener can call StartSpin at
    // once without its new tweens being stopped here.
    isSpinning = false;
    if (spinner) platform::Tweens::Kill(spinner.Get());
    onCompleted.Invoke();
}

void WheelSpin::RemapReferences(const platform::CloneMap& map) {
    map.Remap(dataWheelSpin.pieceTemplate);
    map.Remap(resultText);
    map.Remap(spinner);
    map.Remap(vfxCompleted);
}

}  // namespace Tolm
