// The paced interstitial through the real main scene (ad-break card, the 5 gold, one completion),
// the rewarded ad times, the ad-break card's slide and hide, and the bottom bar's height.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cards/opening/ingame_card_box_dialog.h"
#include "cards/progress/res_data.h"
#include "home/app/ads_break_dialog.h"
#include "home/hub/bottom_controls.h"
#include "home/hud/bottom_remove_banner.h"
#include "home/app/global_manager.h"
#include "home/hub/home_ui.h"
#include "home/rewards/offer_events.h"
#include "home/main_scene_fixture.h"
#include "platform/prefs.h"
#include "platform/time.h"
#include "services/ads/ads_manager_callbacks.h"
#include "home/fake_game_ads.h"

namespace {

using Vexlo::Data::AdShowStatus;


class AdWidgetsTest : public MainSceneFixture {
protected:
    // A bottom bar on the main scene's canvas, as a screen places one.
    BottomControls* MakeBottomBar() {
        BottomControls* bar = nullptr;
        {
            // Wired before it wakes, as a template is.
            platform::Engine::ConstructionScope scope(engine);
            auto* canvas = Tolm::DialogManager::Instance()->canvas.Get();
            auto* rect = platform::ui::RectTransform::Create("BottomBar", canvas);
            bar = rect->gameObject().AddComponent<BottomControls>();
            bar->canvasUI = Tolm::DialogManager::Instance()->canvasUI;
            bar->_btnBack = platform::ui::RectTransform::Create("Back", rect)->gameObject().AddComponent<platform::ui::Button>();
        }
        Step();
        return bar;
    }

    void SetUp() override {
        LoadMain();
        GlobalManager::Instance()->ads = &ads;
        ResData::SetIsStartShowInter(true);  // past the pacing's latch
    }
    FakeGameAds ads;
};

TEST_F(AdWidgetsTest, AShownInterstitialShowsTheAdBreakCardPaysFiveGoldAndCompletesOnce) {
    int done = 0;
    GlobalManager::ShowInterstitial("pvp_victory", [&] { ++done; });
    ASSERT_EQ(ads.interstitials, (std::vector<std::string>{"pvp_victory"}));
    EXPECT_FLOAT_EQ(ads.delays[0], 1.1f);
    ads.interstitialStart();
    ASSERT_TRUE(Shown<AdsBreakDialog>());
    ads.interstitialDone(AdShowStatus::ShowOk);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Shown<AdsBreakDialog>());
    EXPECT_EQ(ResData::Gold(), 15);

    // The interval now holds the next one back (nothing shown counted yet: 15 s).
    AdsManagerCallbacks::Interstitial::OnDisplayedEvent.Raise(Vexlo::Data::AdData{});
    GlobalManager::ShowInterstitial("pvp_claim_defeat", [&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(ads.interstitials.size(), 1u);
    Step(160);
    GlobalManager::ShowInterstitial("minigame_victory", [&] { ++done; });
    EXPECT_EQ(ads.interstitials.size(), 2u);
    ads.interstitialDone(AdShowStatus::AdNotAvailable);  // failed: no gold
    EXPECT_EQ(done, 3);
    EXPECT_EQ(ResData::Gold(), 15);
}

TEST_F(AdWidgetsTest, OnlyAnEarnedRewardedAdMovesTheRewardTime) {
    GlobalManager* global = GlobalManager::Instance();
    Step(10);
    AdsManagerCallbacks::Rewarded::OnDisplayCompletedEvent.Raise(Vexlo::Data::AdData{}, AdShowStatus::ShowOk, false);
    EXPECT_FLOAT_EQ(global->LastRewardDisplayedTime(), -99999.0f);
    AdsManagerCallbacks::Rewarded::OnDisplayCompletedEvent.Raise(Vexlo::Data::AdData{}, AdShowStatus::ShowOk, true);
    EXPECT_NEAR(global->LastRewardDisplayedTime(), platform::Time::RealtimeSinceStartup(), 1e-4f);
}

TEST_F(AdWidgetsTest, TheAdBreakCardSlidesInOnRealTimeAndItsHideDoneRunsOnce) {
    engine.Time().SetTimeScale(0);
    bool slidIn = false;
    AdsBreakDialog* card = Tolm::DialogManager::Show<AdsBreakDialog>(false, [&] { slidIn = true; });
    Step(5);
    EXPECT_FALSE(slidIn);
    Step(7);
    EXPECT_TRUE(slidIn);
    EXPECT_NEAR(card->_adBreak->LocalPosition().y, 0.0f, 1e-3f);
    // Nobody hides it: it goes by itself after 5 s.
    Step(52);
    EXPECT_FALSE(card->gameObject().ActiveSelf());

    int hideDone = 0;
    card->SetOnHideDone([&] { ++hideDone; });
    card->Hide();  // not showing: the hide-done still runs, once
    card->Hide();
    EXPECT_EQ(hideDone, 1);
}

TEST_F(AdWidgetsTest, TheBottomBarKeepsClearOfTheBannerInLayoutUnits) {
    platform::ScreenMetrics::SetSize(1080, 1920);
    platform::ScreenMetrics::SetSafeArea(platform::Rect(0, 60, 1080, 1800));
    BottomControls* bar = MakeBottomBar();
    bar->ads = &ads;
    const float scale = bar->canvasUI ? bar->canvasUI->ScaleFactor() : 1.0f;
    bar->UpdateView();
    auto height = [&] { return dynamic_cast<platform::ui::RectTransform&>(bar->transform()).SizeDelta().y; };
    EXPECT_NEAR(height(), 160.0f / scale, 1e-3f);
    // Banners switched off: only the safe area's bottom inset.
    DataSdkManager::SetRemoveAd(true);
    bar->UpdateView();
    EXPECT_NEAR(height(), 60.0f / scale, 1e-3f);
    // Without a bottom inset the bar has no height at all.
    platform::ScreenMetrics::SetSafeArea(platform::Rect(0, 0, 1080, 1920));
    bar->UpdateView();
    EXPECT_NEAR(height(), 0.0f, 1e-3f);
}

TEST_F(AdWidgetsTest, TheBottomBarLaysOutAgainHalfASecondAfterATakenOffer) {
    BottomControls* bar = MakeBottomBar();
    bar->ads = &ads;
    bar->UpdateView();
    const float before = dynamic_cast<platform::ui::RectTransform&>(bar->transform()).SizeDelta().y;
    ads.bannerPx = 300.0f;
    OfferEvents::OnOfferTaken.Raise(EPackId::Gem300);
    Step(4);
    EXPECT_FLOAT_EQ(dynamic_cast<platform::ui::RectTransform&>(bar->transform()).SizeDelta().y, before);
    Step(2);
    EXPECT_GT(dynamic_cast<platform::ui::RectTransform&>(bar->transform()).SizeDelta().y, before);

    // The back button's handler: an empty one keeps the earlier.
    int back = 0;
    bar->AddOnBackClick([&] { ++back; });
    bar->AddOnBackClick({});
    bar->_btnBack->Press();
    EXPECT_EQ(back, 1);
}

}  // namespace

namespace {

TEST_F(AdWidgetsTest, TheBannerSpacerGrowsByTheInsetWhileBannersShowAndDropsOnceTheyAreOff) {
    platform::ScreenMetrics::SetSize(1080, 1920);
    platform::ScreenMetrics::SetSafeArea(platform::Rect(0, 40, 1080, 1840));
    auto makePanel = [](const char* name, float lowerOffset) {
        auto* rect = platform::ui::RectTransform::Create(name, Tolm::DialogManager::Instance()->canvas.Get());
        rect->SetAnchors({0, 0}, {1, 0});
        rect->SetPivot({0.5f, 0});
        rect->SetSizeDelta({0, 200});
        rect->SetAnchoredPosition({0, lowerOffset});
        rect->gameObject().AddComponent<BottomRemoveBanner>();
        return rect;
    };
    platform::ui::RectTransform* onEdge = makePanel("OnEdge", 0);
    EXPECT_FLOAT_EQ(onEdge->SizeDelta().y, 240.0f);  // banners on: the inset is added once

    DataSdkManager::SetRemoveAd(true);
    platform::ui::RectTransform* raised = makePanel("Raised", 300);
    EXPECT_FLOAT_EQ(raised->OffsetMin().y, 300.0f - 150.0f - 40.0f);
    platform::ui::RectTransform* low = makePanel("Low", 5);
    EXPECT_EQ(low->SizeDelta(), platform::Vector2(0, 0));
}

}  // namespace
