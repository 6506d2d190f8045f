#pragma once
// SdkUtils: the device's internet reachability as the kit asks for it. Any thread.

#include <string>

class SdkUtils {
public:
    // True when the device reports any reachability (carrier data or a local network).
    static bool IsNetworkReachable();
    // "Wifi" through a local network, "Carrier" through carrier data, else "NotConnect".
    static std::string GetInternetString();
};
