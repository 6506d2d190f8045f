/*
 * Runs one routine that turns the device's network report and an occasional HTTP probe into a
 * popup that pauses the game. StartInternetCheck makes the popup if needed and starts CheckLoop;
 * each pass refreshes the two reachability flags, then opens or hides the popup. A probe answers
 * through probeDone_, on which the loop waits, and probeGeneration_ ties the answer to the probe
 * that asked. curTimeScale_ carries the game's time scale from OpenPopup to HidePopup, with -1 for
 * nothing saved.
 */
#include "services/network/internet_checker.h"

#include "platform/engine.h"
#include "platform/time.h"
#include "services/data/data_sdk_manager.h"
#include "services/network/i_internet_banners.h"
#include "services/network/kit_http.h"
#include "services/remote/i_remote_values.h"
#include "services/utils/sdk_logger.h"
#include "services/utils/sdk_utils.h"

namespace {

constexpr float kNoNetworkWait = 0.15f;

std::string& probeAddress() {
    static std::string address = "https://connectivitycheck.gstatic.com";
    return address;
}
double probeTimeout = 5.0;

}  // namespace

void InternetChecker::SetProbeAddress(std::string address) { probeAddress() = std::move(address); }
const std::string& InternetChecker::ProbeAddress() { return probeAddress(); }
void InternetChecker::SetProbeTimeout(double seconds) { probeTimeout = seconds > 0 ? seconds : 5.0; }
double InternetChecker::ProbeTimeout() { return probeTimeout; }

void InternetChecker::StartCheck(float timeDelay) {
    if (InternetChecker* checker = Instance()) checker->StartInternetCheck(timeDelay);
}

void InternetChecker::StopCheck() {
    if (InternetChecker* checker = Instance()) checker->StopInternetCheck();
}

void InternetChecker::ClosePopup() {
    if (InternetChecker* checker = Instance()) checker->HidePopup();
}

void InternetChecker::Awake() { SdkMonoSingleton::Awake(); }

// The kit's objects start up: the popup is made (hidden) before any check.
void InternetChecker::Start() {
    if (IsInstance()) Initialize();
}

// Deactivation stops the loop's routine; forget it so the next start runs a new one.
void InternetChecker::OnDisable() { coInternetCheck_ = {}; }

bool InternetChecker::IsActive() const {
    return DataSdkManager::NetworkChecker::IS_ENABLE() && IRemoteValues::Boolean("internet_checker_active", true);
}

bool InternetChecker::IsPopupShowing() const {
    const InternetCheckerObject* popup = popupNoInternet_.Get();
    return popup && popup->gameObject().ActiveSelf();
}

void InternetChecker::Initialize() {
    if (!IsActive() || popupNoInternet_ || isInitialized_) return;
    // Set before the template lookup, so a missing template is tried once and not at each start.
    // While the checker is switched off the line above returns first, which lets a later start
    // still make the popup.
    isInitialized_ = true;
    curTimeScale_ = -1;
    const std::string& path = DataSdkManager::NetworkChecker::NOTIFY_PREFAB();
    if (!path.empty() && platform::Engine::Current().Templates().Has(path)) {
        popupNoInternet_ = platform::Engine::Current().Templates().Instantiate<InternetCheckerObject>(path, &transform());
        if (InternetCheckerObject* popup = popupNoInternet_.Get()) popup->gameObject().SetActive(false);
    }
    HidePopup();
}

void InternetChecker::StartInternetCheck(float timeDelay) {
    Initialize();
    if (!popupNoInternet_) {
        if (IsActive()) SdkLogger::LogError("InternetCheck: popupNoInternet is null");
        return;
    }
    if (!IsActive()) {
        if (IsLooping()) StopInternetCheck();  // switched off: a loop left running stops
        return;
    }
    if (IsLooping()) return;  // already checking: a second start changes nothing
    coInternetCheck_ = StartRoutine(CheckLoop(timeDelay));
}

void InternetChecker::StopInternetCheck() {
    if (coInternetCheck_.Valid()) StopRoutine(coInternetCheck_);
    coInternetCheck_ = {};
    ++probeGeneration_;  // a probe still running belongs to no loop now
    probeDone_ = true;
    HidePopup();
}

platform::Routine InternetChecker::CheckLoop(float timeDelay) {
    if (timeDelay > 0) co_yield platform::WaitForSeconds{timeDelay};
    // The settings are read once for each loop, so a change to them takes effect after a stop and
    // a new start.
    const bool probing = DataSdkManager::NetworkChecker::SERVER_ENABLE();
    const float local = DataSdkManager::NetworkChecker::INTERVAL_LOCAL();
    const float remote = DataSdkManager::NetworkChecker::INTERVAL_REMOTE();
    timeCheckServer_ = remote;  // the first pass probes
    for (;;) {
        isReachable_ = SdkUtils::IsNetworkReachable();
        isServerReachable_ = true;
        if (probing) {
            // Counts passes, not clock time: a probe's wait or the short offline wait adds nothing.
            timeCheckServer_ += local;
            // With local 2 and remote 10 the first pass counts 12 and probes, and the next probe
            // comes five passes later, at 10. Passes without a network count as well but can't
            // probe, so an overdue probe goes out on the first pass that has a network again.
            if (isReachable_ && timeCheckServer_ >= remote) {
                timeCheckServer_ = 0;
                StartProbe();
                co_yield platform::WaitUntil{[this] { return probeDone_; }};
            }
        }
        // The popup is touched only on a change: opening it twice would find the time scale
        // already 0 and drop the saved one. If ClosePopup hides it while the network is still
        // down, the next pass opens it again.
        if (isReachable_ && isServerReachable_) {
            if (IsPopupShowing()) HidePopup();
        } else if (!IsPopupShowing()) {
            OpenPopup();
        }
        // Real time, because a wait on game time would not end while the popup holds the time
        // scale at 0.
        co_yield platform::WaitForSecondsRealtime{isReachable_ ? local : kNoNetworkWait};
    }
}

void InternetChecker::StartProbe() {
    probeDone_ = false;
    ++probeCount_;
    const std::uint64_t generation = ++probeGeneration_;
    platform::net::HttpRequest request;
    request.method = platform::net::HttpMethod::Head;
    request.url = probeAddress() + "/generate_204";
    request.timeoutSeconds = probeTimeout;
    request.maxRedirects = 0;
    request.maxBodyBytes = 64 * 1024;
    KitHttp::Send(std::move(request), platform::Ref<platform::Object>(this),
                  [this, generation](platform::net::HttpResult result) {
                      // If probe 5 is out when the loop stops, the stop raises the number to 6 and
                      // a new loop's probe gets 7; the late answer for 5 then can't end the wait
                      // for 7.
                      if (generation != probeGeneration_) return;
                      isServerReachable_ = result.ok() && result.status == 204;
                      probeDone_ = true;
                  });
}

void InternetChecker::OpenPopup() {
    InternetCheckerObject* popup = popupNoInternet_.Get();
    if (!popup) return;
    IInternetBanners::Dismiss();
    curTimeScale_ = -1;
    // A scale of 1.5 is saved and put back later; a game already paused at 0 leaves -1 here, so
    // hiding the popup doesn't start it again.
    if (platform::Time::TimeScale() > 0) {
        curTimeScale_ = platform::Time::TimeScale();
        platform::Time::SetTimeScale(0);
    }
    popup->gameObject().SetActive(true);
}

void InternetChecker::HidePopup() {
    InternetCheckerObject* popup = popupNoInternet_.Get();
    if (!popup) return;
    IInternetBanners::Restore();
    if (curTimeScale_ >= 0) platform::Time::SetTimeScale(curTimeScale_);
    // HidePopup also runs when the popup is already hidden, as from StopInternetCheck. Forgetting
    // the scale keeps such a call from overwriting one the game has set since.
    curTimeScale_ = -1;
    popup->gameObject().SetActive(false);
}
