/*
 * Looks up the current engine on every call instead of keeping a reference, so callers follow a
 * change of engine.
 */
#include "framework/internal/engine_services.h"

#include <utility>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/random.h"

namespace Tolm::internal {

const platform::Clock& CurrentClock() { return platform::Engine::Current().Clock(); }

platform::Random& EngineRandom() { return platform::Engine::Current().Random(); }

void ResetOnEngineShutdown(std::function<void()> reset) {
    // Without an engine `reset` is dropped, not held for one started later.
    if (platform::Engine* engine = platform::Engine::CurrentOrNull()) engine->AddShutdownHook(std::move(reset));
}

}  // namespace Tolm::internal
