// CoinFlight: the coin-flight effects of the counters that fly coins (GoldUI, TicketUI): the UI
// particle burst aimed at a point (OnFillCoin) and the flying-icon burst (OnFillCoin2), and the
// sound the burst's events play. The counters keep their own burst, target and callbacks.
// Main thread only.
#pragma once

#include <functional>

#include "platform/anim/particle_system.h"
#include "platform/math/vector3.h"
#include "platform/transform.h"

namespace home::internal {

// The sound played when the burst's coins arrive.
inline constexpr const char* kCoinCollectClip = "coin_collect_appear";

// Moves `target` to `position` and plays `burst` (each when set).
void PlayCoinBurst(platform::ParticleSystem* burst, platform::Transform* target, platform::Vector3 position);

// Moves `target` to `position` and flies 10 coins (icon 0) from the burst's position to it with the
// HUD's fixed settings; `onCompleted` runs 1 s after the last coin is spawned. Needs the scene's
// flying-icon effect (SpawnImageBuilder).
void FlyCoins(platform::ParticleSystem* burst, platform::Transform* target, platform::Vector3 position,
              std::function<void()> onCompleted);

// Runs `onFill` when set, then plays the coin sound.
void PlayCoinArrivedSound(const std::function<void()>& onFill);

}  // namespace home::internal
