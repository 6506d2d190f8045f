// Tolm::WheelSpin: a generic spinning wheel. SpawnPieces lays one piece per item around `spinner`;
// StartSpin turns the spinner a random whole number of turns (minSpinCount..maxSpinCount, each
// spinDuration seconds) through the platform tween library while its scale pulses to 1.2 and back
// (playing vfxCompleted at the peak), then writes "Result: <item>" into resultText and fires
// onCompleted. Sector i of n spans i * 360 / n to (i + 1) * 360 / n degrees from the wheel's up,
// counter-clockwise about its z axis; since a spin is whole turns the wheel stops where it began,
// and the result is the item at the start position (the first one). Scene buttons call the two
// public operations.
//
//     wheel->dataWheelSpin.wheelItems = {"10 gold", "1 gem", "Pack"};
//     wheel->SpawnPieces();
//     wheel->StartSpin();                  // ignored while a spin is under way
#pragma once

#include <cstdint>

#include "framework/widgets/wheel/data_wheel_spin.h"
#include "platform/anim/particle_system.h"
#include "platform/component.h"
#include "platform/transform.h"
#include "platform/tween/ease.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event.h"

namespace Tolm {

class WheelSpin : public platform::Component {
public:
    // Seconds per full turn.
    float spinDuration = 2.0f;
    // Fewest and most turns of a spin, both included.
    std::int32_t minSpinCount = 3;
    std::int32_t maxSpinCount = 5;
    DataWheelSpin dataWheelSpin;
    platform::Ref<platform::ui::Text> resultText;
    bool isSpinning = false;
    // The turning wheel; pieces are placed under it.
    platform::Ref<platform::Transform> spinner;
    platform::Ease easeType = platform::Ease::OutQuad;
    // Distance of the pieces from the centre, local units.
    float radius = 100.0f;
    // Played when the pulse peaks.
    platform::Ref<platform::ParticleSystem> vfxCompleted;
    // Fired when a spin has ended.
    platform::ui::UiEvent<> onCompleted;

    // One copy of the piece template per item, at the middle of its sector's chord; nothing
    // without items, a template or a spinner.
    void SpawnPieces();
    // Starts a spin unless one is under way (or there is no spinner).
    void StartSpin();

    void RemapReferences(const platform::CloneMap& map) override;

private:
    void FinishSpin(float finalAngle);
};

}  // namespace Tolm
