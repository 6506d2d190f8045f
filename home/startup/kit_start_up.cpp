/*
 * Starts analytics, then remote configuration if its manager exists, and does nothing when
 * automatic start-up is off.
 */
#include "home/startup/kit_start_up.h"

#include "services/analytics/analytics_manager.h"
#include "services/data/data_sdk_manager.h"
#include "services/remote/remote_config_manager.h"

void KitStartUp::Start() {
    if (!DataSdkManager::IsSdkAutoInit()) return;
    AnalyticsManager::Initialize();
    if (RemoteConfigManager* remote = RemoteConfigManager::Instance()) remote->Initialize();
}
