/*
 * Hands out one static settings object whose reset is tied to engine shutdown.
 */
#include "framework/quality/quality_settings.h"

#include "framework/internal/engine_services.h"
#include "platform/engine.h"

namespace Tolm {

QualitySettings& QualitySettings::Current() {
    static QualitySettings settings;
    static bool resetRegistered = false;
    // Without an engine nothing is registered and a later call tries again.
    if (!resetRegistered && platform::Engine::CurrentOrNull() != nullptr) {
        resetRegistered = true;
        internal::ResetOnEngineShutdown([] {
            settings = QualitySettings();
            resetRegistered = false;
        });
    }
    return settings;
}

}  // namespace Tolm
