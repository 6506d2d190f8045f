#pragma once
// IConnectivityWatch: what the return-to-app ad needs of the kit's connectivity watchdog:
// stopping it while the ad covers the screen and starting it again afterwards. Without an
// installed watch the calls go to the kit's InternetChecker; a test installs its own.
//
//   IConnectivityWatch::StopCheck();
//   IConnectivityWatch::StartCheck(0);

#include "services/core/sdk_installed.h"

class IConnectivityWatch {
public:
    virtual ~IConnectivityWatch() = default;
    virtual void Stop() = 0;
    // Starts checking again after `delaySeconds`.
    virtual void Start(float delaySeconds) = 0;

    static inline SdkInstalled<IConnectivityWatch> installed;
    static void StopCheck();
    static void StartCheck(float delaySeconds);
};
