#pragma once
// AdSinksFixture: AnalyticsKitFixture with stand-ins of the social advertising service, the
// second attribution service and the consent service installed (consent required and not
// given), whose own time passes with the engine's real time like the other stand-ins.

#include <memory>
#include <string>

#include "analytics_kit_fixture.h"
#include "platform/services/ad_attribution_service.h"
#include "platform/services/consent_service.h"
#include "platform/services/social_ads_service.h"
#include "services/analytics/facebook_manager.h"
#include "services/analytics/tiktok_manager.h"
#include "services/consent/google_ump_manager.h"

class AdSinksFixture : public AnalyticsKitFixture {
protected:
    void SetUp() override {
        AnalyticsKitFixture::SetUp();
        consent_->SetConsentRequired(true);
        GoogleUmpManager::UseService(consent_);
        FacebookManager::UseService(socialService_);
        TiktokManager::UseService(adAttribution_);
        engine_.AddFrameHook(platform::FramePhase::Input, 1, [this] {
            double dt = platform::Time::UnscaledDeltaTime();
            socialService_->AdvanceTime(dt);
            socialService_->WaitIdle();
            adAttribution_->AdvanceTime(dt);
            adAttribution_->WaitIdle();
        });
    }
    void TearDown() override {
        socialService_->Shutdown();
        adAttribution_->Shutdown();
        consent_->Shutdown();
        AnalyticsKitFixture::TearDown();
    }

    FacebookManager* CreateFacebook() {
        return platform::GameObject::Create("FacebookManager")->AddComponent<FacebookManager>();
    }
    TiktokManager* CreateTiktok() {
        return platform::GameObject::Create("TiktokManager")->AddComponent<TiktokManager>();
    }
    // Settings whose second attribution sink has one app id and a token.
    static std::shared_ptr<SdkSettings> TiktokSettings(bool autoUmp = false) {
        auto settings = Settings(autoUmp);
        settings->TIKTOK_APP_ID_AND = {"a1"};
        settings->TIKTOK_APP_SECRET_AND = "tok-secret";
        return settings;
    }
    // A second attribution sink whose start has ended (successfully unless a test says otherwise) (remote configuration absent, so
    // the start waits its 5 s for it).
    TiktokManager* StartedTiktok() {
        TiktokManager* tiktok = CreateTiktok();
        bool ended = false;
        tiktok->Initialize([&] { ended = true; });
        for (int i = 0; i < 80 && !ended; ++i) Frame(0.1);
        return tiktok;
    }

    std::shared_ptr<platform::ConsentService> consent_ = std::make_shared<platform::ConsentService>();
    std::shared_ptr<platform::SocialAdsService> socialService_ = std::make_shared<platform::SocialAdsService>();
    std::shared_ptr<platform::AdAttributionService> adAttribution_ =
        std::make_shared<platform::AdAttributionService>();
};
