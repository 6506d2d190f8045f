// The current engine's clock and shared random source, as the framework's static utilities reach
// them (they have no engine handed in). One place, so tests that swap the engine's clock or seed
// affect every utility alike.
#pragma once

#include <functional>

namespace platform {
class Clock;
class Random;
}  // namespace platform

namespace Tolm::internal {

// The running engine's clock (a FakeClock in tests).
const platform::Clock& CurrentClock();
// The running engine's shared random source.
platform::Random& EngineRandom();
// Runs `reset` when the running engine shuts down (nothing when no engine runs), so state a
// utility made from this engine's clock starts afresh with the next engine.
void ResetOnEngineShutdown(std::function<void()> reset);

}  // namespace Tolm::internal
