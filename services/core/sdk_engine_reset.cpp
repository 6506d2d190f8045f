#include "services/core/sdk_engine_reset.h"

#include "platform/engine.h"

void SdkEngineReset::Arm() {
    if (armed_ || !reset_) return;
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    if (engine == nullptr) return;
    armed_ = true;
    // Engines run one at a time, so the flag is cleared before the next one can arm again.
    engine->AddShutdownHook([this] {
        armed_ = false;
        if (reset_) reset_();
    });
}
