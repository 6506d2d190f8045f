// The kit's ad widgets over the facade: the ad break (period in game time, a real-time 3-2-1 with
// game time stopped and restored), the collapsible banner's cycle, the cover strip, the light
// loading overlay and the layout adjuster.

#include <gtest/gtest.h>

#include "ads_facade_fixture.h"
#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include <set>
#include "platform/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/widgets/ad_break.h"
#include "services/widgets/banner_background.h"
#include "services/widgets/banner_collapsiable.h"
#include "services/widgets/mrec_layout_adjuster.h"
#include "services/widgets/splash_loading_lite.h"

namespace {

using platform::ui::RectTransform;
using Vexlo::Data::AdUnitPosition;
using Vexlo::Data::AdUnitSize;

// Runs the ad break inside a started facade, with a 60 s period and auto start. The overlay is
// built in code through a registered template, so the tests can read its count text.
class AdBreakTest : public AdsFacadeFixture {
protected:
    // Order matters: the settings are filled in before PlaceAndStart creates the kit from them,
    // the template is registered before the break is placed, and the break exists before it goes
    // into the wiring.
    void SetUp() override {
        settings->ADBREAK_ENABLE = true;
        settings->ADBREAK_AUTO_START = true;
        settings->ADBREAK_PREFAB = "Test/AdBreak";
        settings->ADBREAK_AD_INTER_NAME = "inter";
        settings->ADBREAK_TIME_SHOW = 60;
        // Runs when the template is instantiated, not here, and count stays null until then. It
        // captures this, so it may run only while the fixture lives.
        platform::Engine::Current().Templates().Register("Test/AdBreak", [this] {
            RectTransform* root = RectTransform::Create("AdBreakObject");
            auto* overlay = root->gameObject().AddComponent<AdBreakObject>();
            overlay->_textCount = RectTransform::Create("Count", root)->gameObject().AddComponent<platform::ui::Text>();
            count = overlay->_textCount;
            return &root->gameObject();
        });
        adBreak = platform::GameObject::Create("AdBreak")->AddComponent<AdBreak>();
        AdsManager::Wiring wiring;
        wiring.adBreak = adBreak;
        PlaceAndStart(wiring);
        AdsManager::LoadInterstitial();
        Frame();
        Frame();
    }
    std::string Count() const { return count->GetText(); }
    // Dereferences the overlay, so it may be called only once the break has one.
    bool OverlayShown() const { return adBreak->Overlay()->gameObject().ActiveSelf(); }

    AdBreak* adBreak = nullptr;
    platform::ui::Text* count = nullptr;
};

TEST_F(AdBreakTest, CountsDownInRealTimeWithGameTimeStoppedThenShowsTheInterstitial) {
    ASSERT_TRUE(adBreak->IsRunning());
    EXPECT_FALSE(OverlayShown());
    // The period counts game time: stopped time does not bring the break nearer.
    platform::Time::SetTimeScale(0);
    // 240 frames of 0.5 s make 120 s of real time, twice the period, yet none of it counts.
    Run(120, 0.5);
    EXPECT_FALSE(OverlayShown());
    platform::Time::SetTimeScale(1);
    // The limit is one second more than a full period, so the loop ends even if no break comes;
    // took is then about 61 and fails the upper bound.
    double took = RunUntil([&] { return OverlayShown(); }, 61);
    EXPECT_GT(took, 30);  // what the facade's start-up left of the 60 s period
    EXPECT_LT(took, 60);
    ASSERT_TRUE(OverlayShown());
    EXPECT_EQ(Count(), "3");
    EXPECT_EQ(platform::Time::TimeScale(), 0);
    // The time scale is 0 now, so these seconds pass only in real time, and each takes the count
    // down by one.
    Run(1.0);
    EXPECT_EQ(Count(), "2");
    Run(1.0);
    EXPECT_EQ(Count(), "1");
    Run(1.0);
    EXPECT_EQ(Count(), "0");
    Run(0.2);
    // The end of the break is tied to the ad: the test closes the shown interstitial itself, and
    // only then expects the overlay gone and the scale back at 1.
    ASSERT_TRUE(service->CurrentShownAd().has_value());
    service->CloseShownAd();
    Run(0.3);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(platform::Time::TimeScale(), 1);
}

TEST_F(AdBreakTest, PauseSkipsADueBreakAndStopRestoresTimeMidCountdown) {
    adBreak->IsPaused = true;
    // 60 s of game time is a full period, so a break falls due in this stretch and is passed over
    // while paused.
    Run(60, 0.5);
    EXPECT_FALSE(OverlayShown());
    adBreak->IsPaused = false;
    adBreak->StartAutoAd();  // already running: no second routine
    Run(60, 0.5);
    ASSERT_TRUE(OverlayShown());
    // Checked without a frame in between: hiding the overlay, restoring time and ending the
    // routine all happen within the call.
    adBreak->StopAutoAd();
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(platform::Time::TimeScale(), 1);  // mended: the countdown's stop left game time stopped
    EXPECT_FALSE(adBreak->IsRunning());

    // Interstitials removed: the facade stops the break.
    adBreak->StartAutoAd();
    EXPECT_TRUE(adBreak->IsRunning());
    // The break is not stopped directly: UpdateAdRemoveStatus picks up the changed remote value
    // and stops it.
    remote_.values["ad_inters_active"] = "false";
    AdsManager::UpdateAdRemoveStatus();
    EXPECT_FALSE(adBreak->IsRunning());
}

// Holds a canvas for the widgets' graphics. Each test starts the facade itself, since settings and
// wiring have to be complete first and differ between tests.
class BannerWidgetsTest : public AdsFacadeFixture {
protected:
    RectTransform* canvas = nullptr;
    void SetUp() override {
        canvas = RectTransform::Create("KitCanvas");
        canvas->gameObject().AddComponent<platform::ui::Canvas>();
    }
    platform::ui::Image* Panel(const std::string& name) {
        return RectTransform::Create(name, canvas)->gameObject().AddComponent<platform::ui::Image>();
    }
};

TEST_F(BannerWidgetsTest, CoverStripFollowsTheBannerAndIsLaidOutOncePerShape) {
    auto* cover = platform::GameObject::Create("Cover")->AddComponent<BannerBackground>();
    platform::ui::Image* strip = Panel("Strip");
    cover->_bannerBackground = strip;
    cover->_rectBackground = &strip->rectTransform();
    AdsManager::Wiring wiring;
    wiring.bannerBackgroundCover = cover;
    PlaceAndStart(wiring);
    AdsManager::ShowBanner("home");
    Frame();
    Frame();
    EXPECT_TRUE(cover->IsShowing());
    EXPECT_TRUE(strip->gameObject().ActiveSelf());
    EXPECT_EQ(strip->rectTransform().AnchorMin().y, 0);  // flush with the bottom edge
    AdsManager::HideBanner();
    Frame();
    EXPECT_FALSE(strip->gameObject().ActiveSelf());
    AdsManager::ShowBanner("home");
    Frame();
    // The banner came back with the same shape after the hide, so the first layout is reused and
    // the count stays at 1.
    EXPECT_EQ(cover->LayoutCount(), 1);
    // Switched off remotely while shown: the next banner show hides it.
    remote_.values["ad_banner_active"] = "true";
    Remote("ad_banner_cover_enable", "false");
    AdsManager::ShowBanner("home");
    Frame();
    EXPECT_FALSE(cover->IsShowing());
    EXPECT_FALSE(strip->gameObject().ActiveSelf());
    // A medium rectangle gets no strip.
    Remote("ad_banner_cover_enable", "true");
    // The cover is enabled again first, so its absence here comes from the ad's size and not from
    // the switch.
    AdsManager::ShowMRec("gift_box");
    Frame();
    EXPECT_FALSE(cover->IsShowing());
}

TEST_F(BannerWidgetsTest, CollapsibleBannerOpensClosesAndGivesTheBannersBack) {
    settings->BANNER_COLL_ENABLE = true;
    settings->BANNER_COLL_AD_NAME = "mrec";
    // The hide time is how long the panel stays open and the show time how long it stays closed,
    // as OpenTime and ClosedTime confirm below.
    settings->BANNER_COLL_TIME_HIDE = 5;
    settings->BANNER_COLL_TIME_SHOW = 30;
    Remote("ad_banner_coll_time_hide", "0.5");  // below 1: the setting wins
    auto* widget = platform::GameObject::Create("Collapsible")->AddComponent<BannerCollapsiable>();
    widget->_bannerBg = Panel("Panel");
    auto* close = RectTransform::Create("Close", canvas);
    widget->_closeButton = close->gameObject().AddComponent<platform::ui::Button>();
    AdsManager::Wiring wiring;
    wiring.bannerCollapsible = widget;
    PlaceAndStart(wiring);
    EXPECT_EQ(widget->AdMrecName(), "mrec");
    EXPECT_EQ(widget->OpenTime(), 5);
    EXPECT_EQ(widget->ClosedTime(), 30);
    EXPECT_EQ(widget->_bannerBg->rectTransform().AnchorMax().y, 0.5f);  // a bottom unit: the lower half

    AdsManager::ShowBanner("home");
    Run(0.2);
    // The argument is a delay in seconds: at 1.9 s the panel is still closed, at 2.1 s it is open.
    AdsManager::BannerCollapsibleActive(2);
    Run(1.9);
    EXPECT_FALSE(widget->IsShowing());
    Run(0.2);
    EXPECT_TRUE(widget->IsShowing());
    EXPECT_FALSE(AdsManager::GetBannerByName()->IsShowing);  // dismissed while the panel is open
    EXPECT_TRUE(AdsManager::GetMRecByName()->IsShowing);
    EXPECT_EQ(AdsManager::GetMRecByName()->Placement, "collapsible");
    // The panel opened about 2 s after activation, so its 5 s end near 7 s and this run reaches
    // 7.1 s. The banner then returns and the medium rectangle goes.
    Run(5);
    EXPECT_FALSE(widget->IsShowing());
    EXPECT_TRUE(AdsManager::GetBannerByName()->IsShowing);
    EXPECT_FALSE(AdsManager::GetMRecByName()->IsShowing);
    // Being closed for 30 s from 7 s on puts the next opening at 37 s; this run ends at 37.1 s.
    Run(30);
    EXPECT_TRUE(widget->IsShowing());
    widget->_closeButton->Press();  // the close button closes it; the cycle goes on
    EXPECT_FALSE(widget->IsShowing());
    // Closing by button does not move the schedule. The panel opened at 37 s, so its close point
    // is 42 s and the next opening 72 s. This run ends at 67.2 s, still closed, and the 5 s after
    // it reach 72.2 s.
    Run(30.1);
    EXPECT_FALSE(widget->IsShowing());  // the cycle's own close point (5 s after opening) starts the wait
    Run(5);
    EXPECT_TRUE(widget->IsShowing());
    // Closes the panel at once, with no frame in between.
    AdsManager::HideAllBannerMrec();
    EXPECT_FALSE(widget->IsShowing());
    Run(40);
    EXPECT_FALSE(widget->IsShowing());
}

TEST_F(BannerWidgetsTest, CollapsibleBannerNamingAPlainBannerSaysSo) {
    settings->BANNER_COLL_ENABLE = true;
    settings->BANNER_COLL_AD_NAME = "banner";
    auto* widget = platform::GameObject::Create("Collapsible")->AddComponent<BannerCollapsiable>();
    AdsManager::Wiring wiring;
    wiring.bannerCollapsible = widget;
    // Has to be in place before the start, because the message is logged while the facade starts
    // up.
    platform::CapturingLogSink log;
    PlaceAndStart(wiring);
    auto errors = log.Messages(platform::LogLevel::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "[SDK] BannerCollapsiable: banner Banner wrong format."), errors.end());
    // The widget keeps no name at all; it does not fall back on the medium rectangle that the
    // settings also contain.
    EXPECT_EQ(widget->AdMrecName(), "");
}

// These widgets need the kit but no ads facade.
class OverlayTest : public KitFixture {};

TEST_F(OverlayTest, ProgressDotsAndTheSavedTimeScale) {
    CreateKit();
    RectTransform* root = RectTransform::Create("Lite");
    auto* overlay = root->gameObject().AddComponent<SplashLoadingLite>();
    overlay->_txtPercent = RectTransform::Create("Percent", root)->gameObject().AddComponent<platform::ui::Text>();
    overlay->_txtLoading = RectTransform::Create("Dots", root)->gameObject().AddComponent<platform::ui::Text>();
    overlay->_progressBar = RectTransform::Create("Bar", root)->gameObject().AddComponent<platform::ui::Image>();
    // The overlay hides itself within its first frame, so it appears only after a Show.
    Frame();
    EXPECT_FALSE(root->gameObject().ActiveSelf());
    // Half speed differs from the usual 1, so Hide has to bring back the saved scale and not
    // merely restart time.
    platform::Time::SetTimeScale(0.5f);
    overlay->Show(10);
    EXPECT_EQ(platform::Time::TimeScale(), 0);
    std::set<std::string> dots;
    // Game time is stopped, so the progress runs on real time. About 4.9 s pass, just under half
    // of the 10, and the short steps let the set catch each state of the dots.
    for (int step = 0; step < 149; ++step) {
        Frame(0.033);
        dots.insert(overlay->_txtLoading->GetText());
    }
    EXPECT_EQ(overlay->_txtPercent->GetText(), "49%");  // 4.95 s of 10, truncated
    EXPECT_NEAR(overlay->_progressBar->FillAmount(), 0.495f, 0.01f);
    EXPECT_EQ(dots, (std::set<std::string>{"", ".", "..", "..."}));
    // The scale is 0 at this moment; saving it again would make Hide leave the game stopped.
    overlay->Show(10);  // a second Show keeps the saved time scale
    overlay->Hide();
    // Hide writes the end value although the 10 s have not passed.
    EXPECT_EQ(overlay->_txtPercent->GetText(), "100%");
    EXPECT_EQ(platform::Time::TimeScale(), 0.5f);

    // Shown while game time is stopped: nothing is saved, and Hide leaves it stopped.
    platform::Time::SetTimeScale(0);
    overlay->Show(10);
    overlay->Hide();
    EXPECT_EQ(platform::Time::TimeScale(), 0);
}

TEST_F(OverlayTest, LayoutAdjusterGrowsTheBoxOnlyWithBannersRemoved) {
    auto settings = std::make_shared<SdkSettings>();
    settings->IS_NOAD_REMOVE_BANNER = true;
    CreateKit(settings);
    RectTransform* box = RectTransform::Create("Box");
    box->SetAnchors({0, 0.2f}, {1, 0.9f});
    auto* object = platform::GameObject::Create("Screen");
    // The object is switched off before the component is added, so that the fields are set before
    // it is first enabled.
    object->SetActive(false);
    auto* adjuster = object->AddComponent<MrecLayoutAdjuster>();
    adjuster->_rectBoxContent = box;
    adjuster->_minAnchorLeftBottom = 0.05f;
    // Enabling is what applies the layout. Ads are not removed yet, so the bottom anchor stays at
    // 0.2.
    object->SetActive(true);
    EXPECT_EQ(box->AnchorMin().y, 0.2f);
    object->SetActive(false);
    // With IS_NOAD_REMOVE_BANNER set, removing ads removes the banners too. The object is switched
    // off and on around this call so that the adjuster is enabled anew and moves the bottom anchor
    // down to its minimum.
    DataSdkManager::SetRemoveAd(true);
    object->SetActive(true);
    EXPECT_EQ(box->AnchorMin().y, 0.05f);
}

}  // namespace
