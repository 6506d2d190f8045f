/*
 * Aims a target transform at a point, then plays a particle burst or sends flying icons to it.
 * Nothing is kept between calls; the objects stay the caller's.
 */
#include "home/internal/coin_flight.h"

#include <utility>

#include "framework/audio/audio_manager.h"
#include "framework/effects/spawn_image_builder.h"

namespace home::internal {

void PlayCoinBurst(platform::ParticleSystem* burst, platform::Transform* target, platform::Vector3 position) {
    if (target) target->SetPosition(position);
    if (burst) burst->Play();
}

void FlyCoins(platform::ParticleSystem* burst, platform::Transform* target, platform::Vector3 position,
              std::function<void()> onCompleted) {
    if (target) target->SetPosition(position);
    // The burst is not played here: it just lends its transform as the start point, null when
    // there is no burst.
    SpawnImageBuilder()
        .SetIndexIcon(0)
        .SetStartTransform(burst ? &burst->transform() : nullptr)
        .SetEndPoint(target)
        .SetRandomX(-30, 30)
        .SetRandomY(-20, -30)
        .SetTimeDrop(0.15f)
        .SetSpeedDrop(1.5f)
        .SetTimeFly(1)
        .SetSpeedFly(3)
        .SetNumberOfCoins(10)
        .SetDelayMove(0.15f)
        .SetTimeDestroyed(1.25f)
        .SetOnCompleted(1, std::move(onCompleted))
        .BuildWithTransform();
}

// The callback comes first, so whatever it updates is done before the clip starts.
void PlayCoinArrivedSound(const std::function<void()>& onFill) {
    if (onFill) onFill();
    AudioManager::Instance()->PlayOneShot(kCoinCollectClip);
}

}  // namespace home::internal
