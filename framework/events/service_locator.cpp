/*
 * Empties the service table under its lock when the engine that was running at registration shuts
 * down.
 */
#include "framework/events/service_locator.h"

#include "framework/events/internal/engine_scoped_reset.h"

Tolm::internal::EngineScopedReset& ServiceLocator::TableReset() {
    static Tolm::internal::EngineScopedReset reset([] {
        std::lock_guard lock(_lock);
        _services.clear();
    });
    return reset;
}

// RegisterService calls this while holding _lock, so arming must not take that lock itself.
void ServiceLocator::ArmReset() { TableReset().Arm(); }
