/*
 * Both starts run the base Initialize first, but only Admob hands it the caller's completion;
 * ironSource calls the completion itself after marking the start failed.
 */
#include "services/ads/inactive_network_managers.h"

void AdmobNetworkManager::Initialize(std::function<void()> onInitialized) {
    AbstractNetworkManager::Initialize(std::move(onInitialized));
    if (IsInitialized() != true) OnInitializeCompleted(false);
}

void IronSourceNetworkManager::Initialize(std::function<void()> onInitialized) {
    AbstractNetworkManager::Initialize({});
    MarkInitialized(false);
    if (onInitialized) onInitialized();
}
