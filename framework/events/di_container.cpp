/*
 * Stores factories for both kinds of binding, first tying the table's clearing to the shutdown of
 * the running engine.
 */
#include "framework/events/di_container.h"

#include "framework/events/internal/engine_scoped_reset.h"

void DIContainer::Store(std::type_index type, Factory factory) {
    TableReset().Arm();
    bindings.insert_or_assign(type, std::move(factory));
}

Tolm::internal::EngineScopedReset& DIContainer::TableReset() {
    static Tolm::internal::EngineScopedReset reset([] { bindings.clear(); });
    return reset;
}
