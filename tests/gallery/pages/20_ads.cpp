// The kit's ad widgets as the window shows them: the house ad of a rewarded ad counting down, a
// banner strip and a medium rectangle over a screen, the age gate, and the ad-break countdown.

#include "framework/ui/ui_factory.h"
#include "gallery/gallery_page.h"
#include "platform/game_object.h"
#include "platform/services/ad_mediation_service.h"
#include "services/ads/max_network_manager.h"
#include "services/data/data_sdk_manager.h"
#include "services/widgets/ad_break.h"
#include "services/widgets/house_ad_view.h"
#include "services/widgets/kit_ad_layouts.h"
#include "services/widgets/popup_age_consent.h"

namespace {

using Format = platform::AdMediationService::Format;

// A stand-in that holds what the page shows; the house ad reads it each frame.
std::shared_ptr<platform::AdMediationService> Service() {
    auto service = std::make_shared<platform::AdMediationService>();
    MaxNetworkManager::UseService(service);
    return service;
}
void Pump(platform::AdMediationService& service) {
    service.AdvanceTime(0.01);
    service.WaitIdle();
}

void Screen(gallery::PageContext& page, const std::string& title) {
    Tolm::Ui::Background(page.root);
    Tolm::Ui::Text* label = Tolm::Ui::Label(page.root, title, "title");
    Tolm::Ui::PlaceAt(Tolm::Ui::RectOf(label), {24, 24}, {492, 56});
}

void HouseAd(gallery::PageContext& page) {
    Screen(page, "Card store");
    auto service = Service();
    platform::AdMediationService::ShowScript script;
    script.rewardAfterSeconds = 5;
    service->SetShowScript(Format::Rewarded, script);
    service->Load(Format::Rewarded, "reward-unit");
    Pump(*service);
    service->Show(Format::Rewarded, "reward-unit");
    Pump(*service);
    BuildHouseAdView();
}

void Banner(gallery::PageContext& page) {
    Screen(page, "Mini-games");
    auto service = Service();
    service->CreateView(Format::Banner, "banner-unit", platform::AdMediationService::Position::BottomCenter);
    service->CreateView(Format::MRec, "mrec-unit", platform::AdMediationService::Position::BottomCenter);
    Pump(*service);
    service->ShowView("banner-unit");
    service->ShowView("mrec-unit");
    BuildHouseAdView();
}

void AgeGate(gallery::PageContext& page) {
    Tolm::Ui::Background(page.root);
    platform::GameObject::Create("DataSdkManager")->AddComponent<DataSdkManager>();
    BuildPopupAgeConsent()->Show({});
}

void AdBreakCountdown(gallery::PageContext& page) {
    Screen(page, "Tournament");
    BuildAdBreakObject()->SetCountText("2");
}

}  // namespace

GALLERY_PAGE("20-house-ad", HouseAd);
GALLERY_PAGE("21-banner", Banner);
GALLERY_PAGE("22-age-gate", AgeGate);
GALLERY_PAGE("23-ad-break", AdBreakCountdown);
