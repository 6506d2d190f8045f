/*
 * Keeps one process-wide pointer to the source of remote switches, so a static read works with or
 * without one.
 */
#include "services/remote/i_remote_values.h"

#include "services/core/sdk_engine_reset.h"

namespace {

IRemoteValues* g_current = nullptr;
SdkEngineReset g_reset([] { g_current = nullptr; });

} // namespace

IRemoteValues* IRemoteValues::SetCurrent(IRemoteValues* source) {
    // Arming comes before the pointer is set; the reset then clears it, as the source isn't owned
    // here.
    g_reset.Arm();
    IRemoteValues* previous = g_current;
    g_current = source;
    return previous;
}

IRemoteValues* IRemoteValues::Current() { return g_current; }

bool IRemoteValues::Boolean(std::string_view key, std::optional<bool> defaultValue) {
    if (g_current != nullptr) return g_current->GetBoolean(key, defaultValue);
    return defaultValue.value_or(false);
}
