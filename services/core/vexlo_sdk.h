#pragma once
// VexloSDK: the services kit's start-up object. With SDK_AUTO_INIT it runs CoInitSDK when it
// starts: with SDK_AUTO_UMP it asks for the consent status and waits for the answer at most 5 s
// of game time (steps of 0.05 s), and asks for the consent form when ads may not be requested yet
// (without waiting for the player); then it starts analytics, remote configuration, ads, the
// social advertising service and the second attribution service, in that order and without
// waits between them. Each manager publishes its own readiness. On this platform the tracking
// permission counts as asked and granted.
//
// The kit's scene wires the managers (Wiring); a missing one is skipped.

#include "platform/routine.h"
#include "services/core/sdk_mono_singleton.h"

class AdsManager;
class FacebookManager;
class GoogleUmpManager;
class RemoteConfigManager;
class TiktokManager;

class VexloSDK : public SdkMonoSingleton<VexloSDK> {
public:
    struct Wiring {
        AdsManager* adsManager = nullptr;
        GoogleUmpManager* googleUmpManager = nullptr;
        RemoteConfigManager* remoteConfigManager = nullptr;
        FacebookManager* facebookManager = nullptr;
        TiktokManager* tiktokManager = nullptr;
    };

    VexloSDK() = default;
    explicit VexloSDK(const Wiring& wiring) : wiring_(wiring) {}

    // Runs the start-up routine whatever the settings say.
    void InitSDK();
    bool IsDone() const { return done_; }
    // The managers the kit's scene wired.
    const Wiring& GetWiring() const { return wiring_; }

protected:
    void Start() override;

private:
    platform::Routine CoInitSDK();

    Wiring wiring_;
    bool done_ = false;
};
