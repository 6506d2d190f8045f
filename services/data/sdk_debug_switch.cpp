/*
 * Asks the data manager's matching accessor afresh on each call, so no answer is kept here.
 */
#include "services/data/sdk_debug_switch.h"

#include "services/data/data_sdk_manager.h"

bool SdkDebugOn(SdkDebugSwitch which) {
    if (DataSdkManager::Instance() == nullptr) return false;
    switch (which) {
        case SdkDebugSwitch::Ads: return DataSdkManager::IaaSettings::IsDebugLogEnabled();
        case SdkDebugSwitch::Analytics: return DataSdkManager::Analytics::IsDebugLogEnabled();
        case SdkDebugSwitch::Facebook: return DataSdkManager::Facebook::IsDebugLogEnabled();
        case SdkDebugSwitch::Tiktok: return DataSdkManager::Tiktok::IsDebugLogEnabled();
        case SdkDebugSwitch::TiktokService: return DataSdkManager::Tiktok::IsDebugEnabled();
    }
    // Reached only by a value outside the enumeration, such as a cast number; it counts as off.
    return false;
}
