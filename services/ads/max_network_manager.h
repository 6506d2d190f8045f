#pragma once
// MaxNetworkManager: the one active ad network adapter: the network operations of
// AbstractNetworkManager over the platform's ad mediation service, one unit per record of the
// settings' APPLOVIN_AD_UNIT list, and the service's events turned into the manager's reports.
//
// The service answers on its own thread. The handler there only builds the report's payload
// (the unit id, the filling network's name, the latency, the revenue) and hands it on with
// ReportById, so finding the unit and touching it happen on the main thread. The start is the
// exception: the success flag is atomic and set from the service's thread.
//
// The service's clock is pumped once a frame with the real frame time (Update), and the pump
// waits until the answers it made due have run, so what they hand to the main thread is applied
// at the next frame's executor drain.
//
//   MaxNetworkManager::UseService(scripted);   // tests; the game gets the defaults on first use

#include <atomic>
#include <memory>

#include "platform/services/ad_mediation_service.h"
#include "services/ads/abstract_network_manager.h"

class MaxNetworkManager : public AbstractNetworkManager {
public:
    ~MaxNetworkManager() override;
    std::string NetworkName() const override { return "AppLovin"; }
    bool IsActive() const override { return true; }
    void InitializeAdUnit() override;
    void Initialize(std::function<void()> onInitialized) override;
    void OpenDebuggerMenu() override;
    void LoadNetworkOpenAd(AbstractOpenAd& ad) override;
    void ShowNetworkOpenAd(AbstractOpenAd& ad) override;
    float GetAdaptiveBannerHeight(float width) override;
    void LoadNetworkBanner(AbstractBanner& ad) override;
    void ShowNetworkBanner(AbstractBanner& ad) override;
    void HideNetworkBanner(AbstractBanner& ad) override;
    void LoadNetworkInterstitial(AbstractInterstitial& ad) override;
    void ShowNetworkInterstitial(AbstractInterstitial& ad) override;
    void LoadNetworkRewarded(AbstractRewarded& ad) override;
    void ShowNetworkRewarded(AbstractRewarded& ad) override;

    // The service in use: the one installed by UseService, else the game's defaults made on
    // first use. Dropped at engine shutdown.
    static platform::AdMediationService& Service();
    static void UseService(std::shared_ptr<platform::AdMediationService> service);
    static const std::shared_ptr<platform::AdMediationService>& SharedService();

    // The service's anchors for a banner and for a medium rectangle.
    static platform::AdMediationService::Position GetBannerPosition(Vexlo::Data::AdUnitPosition position);
    static platform::AdMediationService::Position GetAdViewPosition(Vexlo::Data::AdUnitPosition position);

protected:
    void Update() override;

private:
    // Service thread: one event of the service.
    void OnServiceEvent(const platform::AdMediationService::Event& event);

    // Set once the service has started; events before it are ignored.
    std::atomic<bool> isListening_{false};
    std::shared_ptr<platform::AdMediationService> service_;  // kept while this adapter lives
};

// The banner and medium-rectangle unit: ready once the service holds a view for its options.
class MaxBanner : public AbstractBanner {
public:
    explicit MaxBanner(Vexlo::Data::AdUnitConfig config) : AbstractBanner(std::move(config)) {}
    bool IsInitialized = false;  // the service holds a view for this unit
    bool IsReadyToShow() const override { return IsInitialized && !IsNewAdViewRequired; }
    // As built: true stops the service's automatic refresh of the view, false starts it.
    void SetAutoRefresh(bool isActive) override;
    void DestroyAd() override;
};

// The full-screen units: ready while the service holds a displayable ad and it has not expired.
class MaxInterstitial : public AbstractInterstitial {
public:
    explicit MaxInterstitial(Vexlo::Data::AdUnitConfig config) : AbstractInterstitial(std::move(config)) {}
    bool IsReadyToShow() const override;
    void DestroyAd() override {}
};
class MaxOpenAd : public AbstractOpenAd {
public:
    explicit MaxOpenAd(Vexlo::Data::AdUnitConfig config) : AbstractOpenAd(std::move(config)) {}
    bool IsReadyToShow() const override;
    void DestroyAd() override {}
};
class MaxRewarded : public AbstractRewarded {
public:
    explicit MaxRewarded(Vexlo::Data::AdUnitConfig config) : AbstractRewarded(std::move(config)) {}
    bool IsReadyToShow() const override;
    void DestroyAd() override {}
};
