// The mediation stand-in answering on its own thread while the main thread steps frames: the
// adapter's start flag, the reports and their payloads cross threads only through atomics and
// the main-thread executor. Built and run under the thread sanitizer by the tsan preset
// (ctest label "tsan"); the asan build runs it too.

#include <gtest/gtest.h>

#include <thread>

#include "services/ads/max_network_manager.h"
#include "services/kit_fixture.h"

namespace {

using platform::AdMediationService;
using Vexlo::Data::AdShowStatus;
using Vexlo::Data::AdUnitConfig;
using Vexlo::Data::AdUnitType;

AdUnitConfig Unit(std::string name, AdUnitType type) {
    AdUnitConfig config;
    config.Name = name;
    config.AdUnitIdAndroid = "id-" + name;
    config.Type = type;
    config.IsReloadIfFail = true;
    config.MaxRetryAttempts = 2;
    config.IsReloadAfterShow = true;
    return config;
}

class AdMediationThreadsTest : public KitFixture {};

TEST_F(AdMediationThreadsTest, AnswersFromTheServiceThreadLandOnTheMainThread) {
    auto service = std::make_shared<AdMediationService>();
    service->SetLatency(AdMediationService::Format::Rewarded, 0.2);
    service->SetLatency(AdMediationService::Format::Interstitial, 0.1);
    service->SetFillRate(0.6);
    AdMediationService::ShowScript script;
    script.rewardAfterSeconds = 0.1;
    script.closeAfterSeconds = 0.3;
    script.clicks = 1;
    service->SetShowScript(AdMediationService::Format::Rewarded, script);
    service->SetShowScript(AdMediationService::Format::Interstitial, script);
    MaxNetworkManager::UseService(service);
    auto settings = std::make_shared<SdkSettings>();
    settings->APPLOVIN_AD_UNIT = {Unit("reward", AdUnitType::Reward), Unit("inter", AdUnitType::Interstitial)};
    CreateKit(settings);
    auto* manager = platform::GameObject::Create("AppLovin")->AddComponent<MaxNetworkManager>();

    std::thread starter([manager] { manager->Initialize({}); });
    starter.join();
    int requested = 0;
    int completed = 0;
    int earned = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        if (manager->IsInitialized() == true && frame % 60 == 0) {
            requested += 2;
            manager->LoadRewarded("");
            manager->LoadInterstitial("");
            manager->ShowRewarded("loop", "", 1, [&](AdShowStatus status, bool isEarned) {
                ++completed;
                if (status == AdShowStatus::ShowOk && isEarned) ++earned;
            });
            manager->ShowInterstitial("loop", "", 0, 0.1f, [&](AdShowStatus) { ++completed; });
        }
        Frame(1.0 / 60);
    }
    for (int frame = 0; frame < 180; ++frame) Frame(1.0 / 60);
    EXPECT_EQ(manager->IsInitialized(), true);
    EXPECT_GT(requested, 30);
    EXPECT_EQ(completed, requested);  // every request ended exactly once
    EXPECT_GT(earned, 0);
}

}  // namespace
