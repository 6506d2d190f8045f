#pragma once
// InternetChecker: the kit's connectivity watchdog. While its loop runs it asks the device every
// NETWORK_CHECK_INTERVAL_LOCAL seconds (real time; 0.15 s while the device reports no network)
// whether a network is reachable, probes the connectivity endpoint every
// INTERVAL_REMOTE / INTERVAL_LOCAL passes (60 with the defaults; the first pass of each loop
// probes at once), and covers the game with the no-internet popup while either test fails: game
// time stops (a running time scale is saved and put back) and the showing banners and medium
// rectangles are dismissed through IInternetBanners.
//
// The probe is an HTTP HEAD of ProbeAddress() + "/generate_204" with a 5 s time-out and no
// redirects; only a 204 counts as online (a captive portal's redirect or page does not).
//
// Road: Initialize (popup made hidden from NETWORK_CHECK_NOTIFY_PREFAB) -> StartCheck -> looping
// -> StopCheck (loop stopped, popup hidden). StartCheck while the loop runs changes nothing;
// while the checker is switched off (NETWORK_CHECK_ENABLE, remote "internet_checker_active") it
// stops a loop left running. The return-to-app ad stops it around each ad.
//
//   InternetChecker::StartCheck(0);

#include <cstdint>
#include <string>

#include "platform/object.h"
#include "platform/routine.h"
#include "services/core/sdk_mono_singleton.h"
#include "services/network/internet_checker_object.h"

class InternetChecker : public SdkMonoSingleton<InternetChecker> {
public:
    // Static faces: act on the instance when there is one, else nothing happens.
    static void StartCheck(float timeDelay);
    static void StopCheck();
    static void ClosePopup();

    // The endpoint's scheme and host (https by default) and the probe's time-out (5 s); tests
    // point them at a loopback server with a short time-out.
    static void SetProbeAddress(std::string address);
    static const std::string& ProbeAddress();
    static void SetProbeTimeout(double seconds);
    static double ProbeTimeout();

    // NETWORK_CHECK_ENABLE is on and the remote "internet_checker_active" (default true) too.
    bool IsActive() const;
    // The device reports a network and the last probe of this pass succeeded.
    bool IsNetworkReachable() const { return isReachable_ && isServerReachable_; }
    bool IsLooping() const { return coInternetCheck_.Valid(); }
    bool IsPopupShowing() const;
    // Probes sent so far (diagnostics and tests).
    int ProbeCount() const { return probeCount_; }

    void Initialize();
    void StartInternetCheck(float timeDelay);
    void StopInternetCheck();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    platform::Routine CheckLoop(float timeDelay);
    void StartProbe();
    void OpenPopup();
    void HidePopup();

    platform::Ref<InternetCheckerObject> popupNoInternet_;
    bool isReachable_ = false;
    bool isServerReachable_ = false;
    float timeCheckServer_ = 0;
    float curTimeScale_ = -1;
    bool isInitialized_ = false;
    platform::RoutineHandle coInternetCheck_;
    bool probeDone_ = true;
    std::uint64_t probeGeneration_ = 0;
    int probeCount_ = 0;
};
