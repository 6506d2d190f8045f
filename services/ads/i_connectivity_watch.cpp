#include "services/ads/i_connectivity_watch.h"

#include "services/core/sdk_engine_reset.h"

namespace {
IConnectivityWatch* g_watch = nullptr;
SdkEngineReset g_reset([] { g_watch = nullptr; });
}  // namespace

IConnectivityWatch* IConnectivityWatch::SetCurrent(IConnectivityWatch* watch) {
    g_reset.Arm();
    IConnectivityWatch* previous = g_watch;
    g_watch = watch;
    return previous;
}
IConnectivityWatch* IConnectivityWatch::Current() { return g_watch; }
void IConnectivityWatch::StopCheck() {
    if (g_watch != nullptr) g_watch->Stop();
}
void IConnectivityWatch::StartCheck(float delaySeconds) {
    if (g_watch != nullptr) g_watch->Start(delaySeconds);
}
