#pragma once
// AppTrackingManager: the kit's tracking-permission manager. This platform has no such
// permission (platform::TrackingPermission is a fixed stand-in), so it reports the permission
// as asked and granted, and the kit's start-up never needs to ask or to force consent.

#include "services/core/sdk_mono_singleton.h"

class AppTrackingManager : public SdkMonoSingleton<AppTrackingManager> {
public:
    // The permission has been asked: always true here.
    static bool IsRequestAuthorized();
    // The permission was granted: always true here.
    static bool IsAttAccepted();
    // Asks for the permission: nothing to do here.
    static void RequestAuthorization() {}
};
