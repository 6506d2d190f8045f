#pragma once
// AdmobNetworkManager and IronSourceNetworkManager: adapters kept so that the facade can hold
// three networks alike; neither serves ads in this system. Both register no units and report a
// failed start: Admob through the main-thread queue, ironSource at once.

#include "services/ads/abstract_network_manager.h"

class AdmobNetworkManager : public AbstractNetworkManager {
public:
    std::string NetworkName() const override { return "Admob"; }
    bool IsActive() const override { return false; }
    void Initialize(std::function<void()> onInitialized) override;
    void OpenDebuggerMenu() override {}
    void LoadNetworkOpenAd(AbstractOpenAd&) override {}
    void ShowNetworkOpenAd(AbstractOpenAd&) override {}
    float GetAdaptiveBannerHeight(float) override { return 0.1f; }
    void LoadNetworkBanner(AbstractBanner&) override {}
    void ShowNetworkBanner(AbstractBanner&) override {}
    void HideNetworkBanner(AbstractBanner&) override {}
    void LoadNetworkInterstitial(AbstractInterstitial&) override {}
    // Ends the show at once as closed.
    void ShowNetworkInterstitial(AbstractInterstitial& ad) override { OnInterstitialClosed(ad); }
    void LoadNetworkRewarded(AbstractRewarded&) override {}
    // Counts the reward and ends the show at once as closed.
    void ShowNetworkRewarded(AbstractRewarded& ad) override {
        ad.IsCanClaimReward = true;
        OnRewardedClosed(ad);
    }
};

class IronSourceNetworkManager : public AbstractNetworkManager {
public:
    std::string NetworkName() const override { return "ironSource"; }
    bool IsActive() const override { return false; }
    void Initialize(std::function<void()> onInitialized) override;
    void OpenDebuggerMenu() override {}
    void LoadNetworkOpenAd(AbstractOpenAd&) override {}
    void ShowNetworkOpenAd(AbstractOpenAd&) override {}
    float GetAdaptiveBannerHeight(float) override { return 50.0f; }
    void LoadNetworkBanner(AbstractBanner&) override {}
    void ShowNetworkBanner(AbstractBanner&) override {}
    void HideNetworkBanner(AbstractBanner&) override {}
    void LoadNetworkInterstitial(AbstractInterstitial&) override {}
    void ShowNetworkInterstitial(AbstractInterstitial&) override {}
    void LoadNetworkRewarded(AbstractRewarded&) override {}
    void ShowNetworkRewarded(AbstractRewarded&) override {}
};
