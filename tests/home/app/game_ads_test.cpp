// The game with the real ads facade: the whole start (splash scene, kit, main scene) over the
// shipped tables and a scripted mediation stand-in, settled each frame as fixed-step runs are.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "home/app/ads_break_dialog.h"
#include "home/app/global_manager.h"
#include "home/hub/home_ui.h"
#include "home/whole_game_fixture.h"
#include "cards/progress/res_data.h"
#include "platform/services/ad_mediation_service.h"
#include "services/ads/ads_manager.h"
#include "services/ads/max_network_manager.h"

namespace {

using Format = platform::AdMediationService::Format;

class GameAdsTest : public WholeGameFixture {
protected:
    // Steps 0.1 s frames until the splash opened the reward queue (its last act); the game time
    // that took, empty after `seconds`.
    std::optional<double> RunSplash(double seconds) {
        game.Start(engine);
        for (int frame = 1; frame * kFrame <= seconds; ++frame) {
            engine.Step(kFrame);
            if (GlobalManager::Instance() && GlobalManager::Instance()->Queue().IsOpen()) return frame * kFrame;
        }
        return std::nullopt;
    }
    template <class T>
    bool Shown() const {
        for (const auto& entry : Tolm::DialogManager::Instance()->Dialogs) {
            if (auto* dialog = dynamic_cast<T*>(entry.Get())) return dialog->gameObject().ActiveInHierarchy();
        }
        return false;
    }

};

TEST_F(GameAdsTest, APacedInterstitialReachesTheMediationServiceAndEndsShownAndClosed) {
    ASSERT_TRUE(RunSplash(60).has_value());
    ASSERT_EQ(AdsManager::IsInitialized(), true);
    ASSERT_TRUE(Shown<HomeUI>());
    for (int i = 0; i < 50; ++i) engine.Step(kFrame);  // the preload fills the interstitial
    ASSERT_TRUE(AdsManager::GetInterstitialByName()->IsReadyToShow());

    // The player closes this one; the pacing lets it through.
    mediation->SetShowScript(Format::Interstitial, {});
    ResData::SetIsStartShowInter(true);
    const int goldBefore = ResData::Gold();
    bool done = false;
    GlobalManager::ShowInterstitial("home_test", [&] { done = true; });
    engine.Step(kFrame);
    EXPECT_TRUE(Shown<AdsBreakDialog>());  // the break notice covers the delay before the ad
    for (int i = 0; i < 30 && !mediation->CurrentShownAd(); ++i) engine.Step(kFrame);
    ASSERT_TRUE(mediation->CurrentShownAd().has_value());
    EXPECT_EQ(mediation->CurrentShownAd()->format, Format::Interstitial);
    EXPECT_FALSE(done);

    mediation->CloseShownAd();
    for (int i = 0; i < 10 && !done; ++i) engine.Step(kFrame);
    EXPECT_TRUE(done);
    EXPECT_FALSE(mediation->CurrentShownAd().has_value());
    EXPECT_FALSE(Shown<AdsBreakDialog>());
    for (int i = 0; i < 20; ++i) engine.Step(kFrame);  // the gold reward's count-up
    EXPECT_GT(ResData::Gold(), goldBefore);
}

TEST_F(GameAdsTest, TheSplashEndsWithTheRealFacadeWhenAdvertisingNeverStarts) {
    mediation->SetStartDelay(std::nullopt);
    const std::optional<double> took = RunSplash(60);
    ASSERT_TRUE(took.has_value());
    // At most 15 s waiting for the services, then the main scene, the 3 s fill and the ending.
    EXPECT_LE(*took, 22.0);
    EXPECT_NE(AdsManager::IsInitialized(), true);
    EXPECT_TRUE(AdsManager::IsCanShowBackOpenAd());
    EXPECT_TRUE(Shown<HomeUI>());
    EXPECT_EQ(mediation->InitializeCount(), 1);
    EXPECT_FALSE(mediation->CurrentShownAd().has_value());
}

}  // namespace
