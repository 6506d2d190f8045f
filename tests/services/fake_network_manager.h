#pragma once
// FakeNetworkManager: a network adapter over no mediation service, for tests of the ad core.
// Its units hold an ad when a test says so (networkHoldsAd); full-screen units are ready while
// they hold one and have not expired, banners once their view exists. Every network call is
// recorded, so tests can see what the manager asked of the adapter; the test plays the service
// by calling the manager's report operations and OnInitializeCompleted itself.
//
// DestroyAd calls of every fake unit go to FakeAdLog() ("destroy:<name>"), which outlives the
// units; clear it in SetUp.

#include <string>
#include <utility>
#include <vector>

#include "services/ads/abstract_native_ad.h"
#include "services/ads/abstract_network_manager.h"

inline std::vector<std::string>& FakeAdLog() {
    static std::vector<std::string> log;
    return log;
}

template <class Base>
class FakeFullScreenAd : public Base {
public:
    explicit FakeFullScreenAd(Vexlo::Data::AdUnitConfig config) : Base(std::move(config)) {}
    bool IsReadyToShow() const override { return networkHoldsAd && this->IsBeforeExpiry(); }
    void DestroyAd() override {
        networkHoldsAd = false;
        ++destroyCalls;
        FakeAdLog().push_back("destroy:" + this->Config.Name);
    }
    bool networkHoldsAd = false;
    int destroyCalls = 0;
};

using FakeOpenAd = FakeFullScreenAd<AbstractOpenAd>;
using FakeInterstitial = FakeFullScreenAd<AbstractInterstitial>;
using FakeRewarded = FakeFullScreenAd<AbstractRewarded>;

class FakeBanner : public AbstractBanner {
public:
    explicit FakeBanner(Vexlo::Data::AdUnitConfig config) : AbstractBanner(std::move(config)) {}
    bool IsReadyToShow() const override { return viewCreated && !IsNewAdViewRequired; }
    void SetAutoRefresh(bool isActive) override { autoRefresh = isActive; }
    void DestroyAd() override {
        viewCreated = false;
        ++destroyCalls;
        FakeAdLog().push_back("destroy:" + Config.Name);
    }
    bool viewCreated = false;
    bool autoRefresh = false;
    int destroyCalls = 0;
};

class FakeNativeAd : public AbstractNativeAd {
public:
    explicit FakeNativeAd(Vexlo::Data::AdUnitConfig config) : AbstractNativeAd(std::move(config)) {}
    bool IsReadyToShow() const override { return false; }
    void DestroyAd() override {
        ++destroyCalls;
        FakeAdLog().push_back("destroy:" + Config.Name);
    }
    int destroyCalls = 0;
};

class FakeNetworkManager : public AbstractNetworkManager {
public:
    explicit FakeNetworkManager(std::vector<Vexlo::Data::AdUnitConfig> configs, bool active = true)
        : configs_(std::move(configs)), active_(active) {}

    std::string NetworkName() const override { return "Fake"; }
    bool IsActive() const override { return active_; }
    void InitializeAdUnit() override {
        AbstractNetworkManager::InitializeAdUnit();
        if (!IsActive()) return;
        RegisterAdUnits<FakeOpenAd, FakeBanner, FakeInterstitial, FakeRewarded>(configs_);
    }
    void Initialize(std::function<void()> onInitialized) override {
        AbstractNetworkManager::Initialize(std::move(onInitialized));
        if (IsInitialized() != true) ++startCalls;
    }
    void OpenDebuggerMenu() override { calls.push_back("debugger"); }
    void LoadNetworkOpenAd(AbstractOpenAd& ad) override { calls.push_back("load:" + ad.Config.Name); }
    void ShowNetworkOpenAd(AbstractOpenAd& ad) override { calls.push_back("show:" + ad.Config.Name); }
    float GetAdaptiveBannerHeight(float width) override { return width / 6.4f; }
    void LoadNetworkBanner(AbstractBanner& ad) override {
        static_cast<FakeBanner&>(ad).viewCreated = true;
        ad.IsNewAdViewRequired = false;
        ad.IsBannerViewShowed = false;
        calls.push_back("load:" + ad.Config.Name);
    }
    void ShowNetworkBanner(AbstractBanner& ad) override {
        ad.IsBannerViewShowed = true;
        calls.push_back("show:" + ad.Config.Name);
    }
    void HideNetworkBanner(AbstractBanner& ad) override {
        ad.IsBannerViewShowed = false;
        calls.push_back("hide:" + ad.Config.Name);
    }
    void LoadNetworkInterstitial(AbstractInterstitial& ad) override { calls.push_back("load:" + ad.Config.Name); }
    void ShowNetworkInterstitial(AbstractInterstitial& ad) override { calls.push_back("show:" + ad.Config.Name); }
    void LoadNetworkRewarded(AbstractRewarded& ad) override { calls.push_back("load:" + ad.Config.Name); }
    void ShowNetworkRewarded(AbstractRewarded& ad) override { calls.push_back("show:" + ad.Config.Name); }

    // The settings records the next InitializeAdUnit registers.
    void SetConfigs(std::vector<Vexlo::Data::AdUnitConfig> configs) { configs_ = std::move(configs); }

    std::vector<std::string> calls;
    int startCalls = 0;

private:
    std::vector<Vexlo::Data::AdUnitConfig> configs_;
    bool active_;
};

// A settings record of one unit.
inline Vexlo::Data::AdUnitConfig MakeAdUnitConfig(std::string name, Vexlo::Data::AdUnitType type,
                                                  Vexlo::Data::AdUnitSize size = Vexlo::Data::AdUnitSize::None,
                                                  std::string id = {}) {
    Vexlo::Data::AdUnitConfig config;
    config.AdUnitIdAndroid = id.empty() ? "id-" + name : std::move(id);
    config.Name = std::move(name);
    config.Type = type;
    config.Size = size;
    return config;
}
