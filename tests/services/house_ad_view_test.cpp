// The house ad the window shows for a full-screen ad of the mediation stand-in, driven by taps:
// a tap on the card's button is a click, the close button shows after the countdown and closes the ad.

#include "services/widgets/house_ad_view.h"

#include <gtest/gtest.h>

#include "kit_fixture.h"
#include "platform/input/input.h"
#include "platform/time.h"
#include <mutex>
#include "platform/services/ad_mediation_service.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "services/ads/max_network_manager.h"

namespace {

using Format = platform::AdMediationService::Format;
using EventKind = platform::AdMediationService::EventKind;

class HouseAdViewTest : public KitFixture {
protected:
    void SetUp() override {
        MaxNetworkManager::UseService(service);
        service->SetListener([this](const platform::AdMediationService::Event& event) {
            std::lock_guard lock(mutex);
            kinds.push_back(event.kind);
        });
        engine_.AddFrameHook(platform::FramePhase::Input, 0, [this] {
            service->AdvanceTime(platform::Time::UnscaledDeltaTime());
            service->WaitIdle();
        });
        view = BuildHouseAdView();
    }
    // Taps a point given in the view's 540 x 960 units from the screen's centre (the headless
    // screen is twice that).
    void Tap(platform::Vector2 fromCentre) {
        platform::Vector2 screen = platform::Vector2(540, 960) + fromCentre * 2;
        platform::Input::State().SetMousePosition(screen);
        platform::Input::State().PressMouseButton(0);
        Frame();
        platform::Input::State().ReleaseMouseButton(0);
        Frame();
        Frame();  // what the tap told the service is answered at the next pump
    }
    int Count(EventKind kind) {
        std::lock_guard lock(mutex);
        return static_cast<int>(std::count(kinds.begin(), kinds.end(), kind));
    }

    std::shared_ptr<platform::AdMediationService> service = std::make_shared<platform::AdMediationService>();
    HouseAdView* view = nullptr;
    std::mutex mutex;
    std::vector<EventKind> kinds;
};

TEST_F(HouseAdViewTest, TapsOnTheCardClickAndTheCloseButtonComesAfterTheCountdown) {
    service->Load(Format::Interstitial, "inter-unit");
    Frame();
    service->Show(Format::Interstitial, "inter-unit");
    Frame();
    Frame();
    ASSERT_TRUE(view->_card->gameObject().ActiveSelf());
    EXPECT_FALSE(view->_closeButton->gameObject().ActiveSelf());
    Tap({0, -100});  // the card's button
    EXPECT_EQ(Count(EventKind::Clicked), 1);
    Tap({220, 420});  // where the close button will be: not there yet
    EXPECT_TRUE(service->CurrentShownAd().has_value());
    for (int i = 0; i < 200; ++i) Frame();
    ASSERT_TRUE(view->_closeButton->gameObject().ActiveSelf());
    Tap({220, 420});
    EXPECT_FALSE(service->CurrentShownAd().has_value());
    EXPECT_EQ(Count(EventKind::Hidden), 1);
    Frame();
    EXPECT_FALSE(view->_card->gameObject().ActiveSelf());
}

}  // namespace
