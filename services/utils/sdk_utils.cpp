/*
 * Asks the platform for the current reachability on each call and reduces it to a flag or a fixed
 * word, keeping no state between calls.
 */
#include "services/utils/sdk_utils.h"

#include "platform/services/reachability.h"

using platform::NetworkReachability;

bool SdkUtils::IsNetworkReachable() {
    return platform::Reachability::Current() != NetworkReachability::None;
}

std::string SdkUtils::GetInternetString() {
    switch (platform::Reachability::Current()) {
        case NetworkReachability::LocalNetwork: return "Wifi";
        case NetworkReachability::Carrier: return "Carrier";
        case NetworkReachability::None: break;
    }
    return "NotConnect";
}
