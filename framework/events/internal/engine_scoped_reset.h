// Clears a static table of the framework when the engine that was running while it was filled
// shuts down, so the next engine (tests make one per test) starts with an empty table. The
// running game has one engine for the whole run, so its tables live for the whole run.
#pragma once

#include <functional>
#include <utility>

#include "framework/internal/engine_services.h"
#include "platform/engine.h"

namespace Tolm::internal {

class EngineScopedReset {
public:
    explicit EngineScopedReset(std::function<void()> reset) : reset_(std::move(reset)) {}

    // Call on every change of the table: registers the reset with the running engine once (no
    // engine: nothing to tie the table to).
    void Arm() {
        if (armed_ || !platform::Engine::CurrentOrNull()) return;
        armed_ = true;
        ResetOnEngineShutdown([this] {
            reset_();
            armed_ = false;
        });
    }

private:
    std::function<void()> reset_;
    bool armed_ = false;
};

}  // namespace Tolm::internal
