// The spin wheel and the gift box in the real main scene: the hub's buttons open them over the
// shipped spin table, and the hub's gift badge is the gift box's own.
#include <gtest/gtest.h>

#include "home/gift_box/gift_box_notify.h"
#include "home/gift_box/gift_box_panel.h"
#include "home/hub/home_ui.h"
#include "home/spin/spin_dialog.h"
#include "main_scene_fixture.h"

namespace {

class DailyFeaturesInGameTest : public MainSceneFixture {};

TEST_F(DailyFeaturesInGameTest, TheHubOpensTheWheelWithTheShippedSlotsAndTheGiftBox) {
    LoadMain();
    ASSERT_TRUE(Shown<HomeUI>());
    HomeUI* hub = Registered<HomeUI>();
    ASSERT_NE(dynamic_cast<GiftBoxNotify*>(hub->_timeNotifies[0].Get()), nullptr);

    ASSERT_TRUE(hub->_btnGiftBox->Interactable());  // a new day's first gift is ready
    TapOn(*hub->_btnGiftBox);
    ASSERT_TRUE(Shown<GiftBoxPanel>());
    TapOn(*Registered<GiftBoxPanel>()->m_CloseBtn);
    Step(2);
    EXPECT_FALSE(Shown<GiftBoxPanel>());

    TapOn(*hub->_btnSpin);
    ASSERT_TRUE(Shown<SpinDialog>());
    SpinDialog* wheel = Registered<SpinDialog>();
    ASSERT_EQ(wheel->DataRewards.size(), game.Tables().spin->rewards.size());
    for (const auto& cell : wheel->DataRewards) EXPECT_FALSE(cell->amount->GetText().empty());
    Step(10);
    TapOn(*wheel->btnClose);
    EXPECT_FALSE(Shown<SpinDialog>());
}

}  // namespace
