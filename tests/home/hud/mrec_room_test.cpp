// The medium rectangle and the screens that ask for it: in the real main scene with the kit's ads
// placed and a mediation stand-in that fills at once, the spin wheel's medium rectangle lies where
// a device draws it and the wheel's window is kept clear of it, so a press on Spin spins; with
// banners removed the window stays as laid out. The room's fit is checked on its own too.
#include <gtest/gtest.h>

#include <memory>

#include "home/quests/daily_quest_dialog.h"
#include "home/quests/item_quest.h"
#include "home/spin/spin_dialog.h"
#include "home/main_scene_fixture.h"
#include "platform/engine.h"
#include "platform/services/ad_mediation_service.h"
#include "platform/services/screen_metrics.h"
#include "services/ads/ads_kit.h"
#include "services/ads/ads_manager.h"
#include "services/ads/max_network_manager.h"
#include "services/core/main_thread_executor.h"
#include "services/data/data_sdk_manager.h"
#include "services/widgets/house_ad_view.h"
#include "services/widgets/mrec_room.h"

namespace {

TEST(MRecRoomFitTest, TheWindowMovesUpThenShrinksJustEnoughToEndAboveTheAd) {
    struct Case {
        float window, adTop;
        MRecRoom::Fit fit;
    } const cases[] = {
        {600, 0, {1, 0}},                      // no ad
        {600, 160, {1, 0}},                    // the window's foot (180) is already clear of 160 + 12
        {600, 300, {1, 132}},                  // moved up just enough, its top still under the screen's
        {700, 356, {580.0f / 700, 178}},       // moved up to the top, then scaled
        {1000, 356, {612.0f / 1000, 194}},     // taller than the screen: its top stays where it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window * 1000 + c.adTop);
        const MRecRoom::Fit fit = MRecRoom::FitAbove(960, c.window, c.adTop, 12);
        EXPECT_NEAR(fit.scale, c.fit.scale, 1e-4f);
        EXPECT_NEAR(fit.shift, c.fit.shift, 1e-3f);
        const float foot = 480 + fit.shift - fit.scale * c.window / 2;
        if (c.adTop > 0) {
            EXPECT_GE(foot + 1e-3f, c.adTop + 12);
        }
    }
}

class MRecRoomTest : public MainSceneFixture {
protected:
    MRecRoomTest() {
        MaxNetworkManager::UseService(service);
        platform::GameObject& kit = platform::FindObjectOfType<DataSdkManager>()->gameObject();
        kit.AddComponent<MainThreadExecutor>();
        ads = PlaceAdsKit(kit);
        ads.ads->Initialize();
    }

    // The main scene with the ads started and the wheel open, its panel in place.
    SpinDialog* OpenWheel() { return Open<SpinDialog>(); }
    template <class T>
    T* Open() {
        LoadMain();
        for (int i = 0; i < 300 && !AdsManager::IsInitialized().has_value(); ++i) Step();
        EXPECT_EQ(AdsManager::IsInitialized(), true);
        T* dialog = Tolm::DialogManager::Show<T>();
        Step(20);
        return dialog;
    }
    // The screen rectangle of an element, in pixels from the bottom-left corner.
    static platform::Rect ScreenRect(const platform::Component& element) {
        const auto corners = static_cast<const platform::ui::RectTransform&>(element.transform()).GetWorldCorners();
        return platform::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }
    static bool Overlap(const platform::Rect& a, const platform::Rect& b) {
        return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
    }

    std::shared_ptr<platform::AdMediationService> service = std::make_shared<platform::AdMediationService>();
    AdsKit ads;
};

TEST_F(MRecRoomTest, APressOnSpinSpinsWithTheMediumRectangleShownUnderTheWheel) {
    SpinDialog* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(wheel->btnSpin->gameObject().ActiveInHierarchy());
    ASSERT_TRUE(ads.houseAds->_mrecBox->gameObject().ActiveInHierarchy()) << "the wheel's medium rectangle is on screen";

    // Drawn where the kit says the unit lies: the foot of the screen, 300 x 250 dp.
    const std::optional<platform::Rect> area = AdsManager::GetShownMRecAreaInPx();
    ASSERT_TRUE(area.has_value());
    const platform::Rect drawn = ScreenRect(*ads.houseAds->_mrecBox);
    EXPECT_NEAR(drawn.yMin(), 0, 1);
    EXPECT_NEAR(drawn.yMax(), area->yMax(), 2);
    EXPECT_NEAR(drawn.center().x, platform::ScreenMetrics::Width() / 2.0f, 1);

    // Nothing of the wheel's window lies under it, and its title stays on screen.
    const platform::Rect window = ScreenRect(*wheel->_promoParent);
    EXPECT_GE(window.yMin(), drawn.yMax());
    EXPECT_LE(window.yMax(), static_cast<float>(platform::ScreenMetrics::Height()));
    EXPECT_FALSE(Overlap(ScreenRect(*wheel->btnSpin), drawn));
    const auto* room = wheel->_promoParent->ParentRect();
    ASSERT_NE(room, nullptr);
    EXPECT_GT(room->LocalScale().x, 0.8f) << "kept legible";

    TapOn(*wheel->btnSpin);
    EXPECT_TRUE(wheel->IsSpinning()) << "the press reached the Spin button";

    // Closing the wheel hides the medium rectangle: the kit no longer keeps its area.
    for (int i = 0; i < 120 && wheel->IsSpinning(); ++i) Step();
    Step(20);
    TapOn(*wheel->btnClose);
    Step(5);
    EXPECT_FALSE(AdsManager::GetShownMRecAreaInPx().has_value());
}

TEST_F(MRecRoomTest, WithBannersRemovedTheWheelKeepsItsLayout) {
    DataSdkManager::SetRemoveAd(true);  // the shipped settings take banners off with the ads
    SpinDialog* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    EXPECT_FALSE(ads.houseAds->_mrecBox->gameObject().ActiveInHierarchy());
    EXPECT_FALSE(AdsManager::GetShownMRecAreaInPx().has_value());
    const auto* room = wheel->_promoParent->ParentRect();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->LocalScale().x, 1.0f);
    EXPECT_EQ(room->AnchoredPosition(), platform::Vector2(0, 0));
    TapOn(*wheel->btnSpin);
    EXPECT_TRUE(wheel->IsSpinning());
}

TEST_F(MRecRoomTest, TheDailyBoardFitsAboveItsMediumRectangleLegibly) {
    DailyQuestDialog* board = Open<DailyQuestDialog>();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(ads.houseAds->_mrecBox->gameObject().ActiveInHierarchy()) << "the board's medium rectangle is on screen";
    const platform::Rect drawn = ScreenRect(*ads.houseAds->_mrecBox);
    // The whole window, its list of quests with their buttons and the bonus's claim among it, ends
    // above the ad, hardly shrunk.
    const platform::Rect window = ScreenRect(*board->_promoParent);
    EXPECT_GE(window.yMin(), drawn.yMax());
    EXPECT_LE(window.yMax(), static_cast<float>(platform::ScreenMetrics::Height()));
    EXPECT_FALSE(Overlap(ScreenRect(*board->_buttonClaimFinal), drawn));
    EXPECT_GT(board->_promoParent->ParentRect()->LocalScale().x, 0.95f) << "kept legible";
    const auto* list = static_cast<const platform::ui::RectTransform*>(board->_listItemQuestParent->Parent());
    ASSERT_NE(list, nullptr);
    EXPECT_GE(ScreenRect(*list).yMin(), drawn.yMax()) << "the quests' scroll view, and the rows shown in it";
    ASSERT_GT(board->_listItemQuestParent->ChildCount(), 0u);
    auto* first = board->_listItemQuestParent->GetChild(0).gameObject().GetComponent<ItemQuest>();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(Overlap(ScreenRect(*first->_btnCollect), drawn));
    TapOn(*board->_buttonClose);
    Step(10);
    EXPECT_FALSE(board->gameObject().ActiveInHierarchy()) << "the press reached the close button";
    EXPECT_FALSE(AdsManager::GetShownMRecAreaInPx().has_value());
}

}  // namespace
