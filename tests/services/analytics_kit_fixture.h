#pragma once
// AnalyticsKitFixture: KitFixture with stand-ins of the analytics, attribution and remote
// configuration services installed, whose own time passes with the engine's real time (their
// answers are delivered before each frame's updates, so the executor drains them in the same
// frame), and helpers to place the analytics sinks, the facade and the remote manager.

#include <memory>
#include <string>
#include <vector>

#include "kit_fixture.h"
#include "platform/services/analytics_service.h"
#include "platform/services/attribution_service.h"
#include "platform/services/memory_monitor.h"
#include "platform/services/reachability.h"
#include "platform/services/remote_config_service.h"
#include "platform/time.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/appsflyer_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/i_social_ad_revenue.h"
#include "services/remote/remote_config_manager.h"

// Records the social advertising sink's revenue reports.
class FakeSocialAdRevenue : public ISocialAdRevenue {
public:
    struct Report {
        double revenue;
        std::string currency, network, format, unit;
    };
    void LogAdRevenue(double revenue, std::string_view currency, std::string_view adNetwork,
                      std::string_view adFormat, std::string_view adUnitId) override {
        reports.push_back({revenue, std::string(currency), std::string(adNetwork), std::string(adFormat),
                           std::string(adUnitId)});
    }
    std::vector<Report> reports;
};

class AnalyticsKitFixture : public KitFixture {
protected:
    void SetUp() override {
        platform::Reachability::SetOverride(platform::NetworkReachability::None);
        platform::MemoryMonitor::Reset();
        FirebaseManager::UseService(analyticsService_);
        AppsflyerManager::UseService(attribution_);
        RemoteConfigManager::UseService(remoteService_);
        ISocialAdRevenue::SetCurrent(&social_);
        engine_.AddFrameHook(platform::FramePhase::Input, 0, [this] {
            double dt = platform::Time::UnscaledDeltaTime();
            analyticsService_->AdvanceTime(dt);
            analyticsService_->WaitIdle();
            remoteService_->AdvanceTime(dt);
            remoteService_->WaitIdle();
        });
    }
    void TearDown() override {
        analyticsService_->Shutdown();
        remoteService_->Shutdown();
        platform::Reachability::SetOverride(std::nullopt);
        platform::MemoryMonitor::Reset();
    }

    // Settings with the automatic consent wait off, unless a test wants it.
    static std::shared_ptr<SdkSettings> Settings(bool autoUmp = false) {
        auto settings = std::make_shared<SdkSettings>();
        settings->SDK_AUTO_UMP = autoUmp;
        settings->APPSFLYER_DEV_KEY = "dev-key";
        settings->APP_ID_IOS = "id123";
        return settings;
    }

    // The kit's analytics objects as the scene places them; the sinks sit beside the facade.
    AnalyticsManager* CreateAnalytics(std::shared_ptr<SdkSettings> settings = nullptr) {
        if (DataSdkManager::Instance() == nullptr) CreateKit(settings ? settings : Settings());
        auto* object = platform::GameObject::Create("AnalyticsManager");
        firebase_ = object->AddComponent<FirebaseManager>();
        appsflyer_ = object->AddComponent<AppsflyerManager>();
        return object->AddComponent<AnalyticsManager>(firebase_, appsflyer_);
    }

    RemoteConfigManager* CreateRemote(std::vector<RemoteParam> defaults = {}) {
        auto asset = std::make_shared<RemoteConfigDefaultSettings>();
        asset->remoteDefaults = std::move(defaults);
        return platform::GameObject::Create("RemoteConfigManager")->AddComponent<RemoteConfigManager>(firebase_, asset);
    }

    void Frames(int count, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }

    std::shared_ptr<platform::AnalyticsService> analyticsService_ = std::make_shared<platform::AnalyticsService>();
    std::shared_ptr<platform::AttributionService> attribution_ = std::make_shared<platform::AttributionService>();
    std::shared_ptr<platform::RemoteConfigService> remoteService_ =
        std::make_shared<platform::RemoteConfigService>();
    FakeSocialAdRevenue social_;
    FirebaseManager* firebase_ = nullptr;
    AppsflyerManager* appsflyer_ = nullptr;
};

// The text of parameter `name` of an analytics event ("<none>" when absent; numbers in decimal).
inline std::string ParamText(const platform::AnalyticsService::Event& event, const std::string& name) {
    for (const auto& p : event.parameters) {
        if (p.name != name) continue;
        if (auto* s = std::get_if<std::string>(&p.value)) return *s;
        if (auto* n = std::get_if<std::int64_t>(&p.value)) return "int:" + std::to_string(*n);
        if (auto* r = std::get_if<double>(&p.value)) return "real:" + std::to_string(*r);
    }
    return "<none>";
}
