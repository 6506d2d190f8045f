/*
 * Runs the sweeps as one routine whose handle is kept in shineRoutine, so that a restart can stop
 * the old one before both write the position. Each frame turns elapsed time into a share of the
 * sweep and eases it.
 */
#include "framework/effects/decor/shine.h"

#include "platform/time.h"

namespace Tolm {

void Shine::Start() { StartShine(0.0f); }

void Shine::StartShine(float delay) {
    StopShine();
    shineRoutine = StartRoutine(ShineRoutine(delay));
}

void Shine::StopShine() {
    if (shineRoutine.Valid()) StopRoutine(shineRoutine);
    shineRoutine = {};
}

void Shine::SetPosition(float position) {
    shinePositon = position;
    if (spriteMaterial) spriteMaterial->SetFloat(kShinePositionName, position);
}

platform::Routine Shine::ShineRoutine(float delay) {
    co_yield platform::WaitForSeconds{delay};
    if (shineSpeed <= 0.0f) co_return;
    int count = loop ? 1 : shineRepeats;
    if (count <= 0) co_return;
    for (;;) {
        co_yield platform::WaitForSeconds{shineWaitTime};
        // With shineRepeats 2 the count goes 2, 1, 0 and two sweeps run; loop is read again here,
        // so clearing it makes the coming sweep the last.
        count = loop ? 1 : count - 1;
        const float start = platform::Time::TimeSinceStart();
        while (platform::Time::TimeSinceStart() < start + 1.0f / shineSpeed) {
            const float p = (platform::Time::TimeSinceStart() - start) * shineSpeed;
            SetPosition(ShineCurve(p));
            co_yield platform::WaitForEndOfFrame{};
        }
        if (count <= 0) co_return;
    }
}

}  // namespace Tolm
