// The world keeps clear of the banner as the screens do: with the banner's cover strip at the
// bottom of the screen, the player's hand cards in a battle from the hub lie wholly above it.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/board/battle_templates.h"
#include "battle/board/card_battle.h"
#include "home/hud/banner_room.h"
#include "home/hub_battle_fixture.h"
#include "platform/camera.h"
#include "platform/render/screen.h"
#include "services/core/main_thread_executor.h"
#include "services/widgets/banner_background.h"
#include "services/widgets/kit_ad_layouts.h"

namespace {

class BattleBannerRoomTest : public HubBattleFixture {};

// The lowest screen point of the card's face.
float LowestOnScreen(const CardBattle& card) {
    const platform::Camera* camera = platform::Camera::Main();
    const float w = BattleTemplates::kCardWidth / 2, h = BattleTemplates::kCardHeight / 2;
    float lowest = 1e9f;
    for (const platform::Vector3 corner : {platform::Vector3(-w, -h, 0), platform::Vector3(w, -h, 0),
                                           platform::Vector3(-w, h, 0), platform::Vector3(w, h, 0)}) {
        lowest = std::min(lowest, camera->WorldToScreenPoint(card.transform().TransformPoint(corner)).y);
    }
    return lowest;
}

TEST_F(BattleBannerRoomTest, TheHandCardsLieAboveTheBottomBanner) {
    LoadAsFighter();
    // The kit's main-thread queue (the splash scene's kit makes it in the game) and its strip.
    if (MainThreadExecutor::Instance() == nullptr) {
        platform::GameObject::Create("MainThreadExecutor")->AddComponent<MainThreadExecutor>();
    }
    BannerBackground* cover = BuildBannerBackground();
    ASSERT_TRUE(cover);
    cover->Show(Vexlo::Data::AdUnitSize::Banner, Vexlo::Data::AdUnitPosition::Bottom);
    Step(2);
    ASSERT_TRUE(cover->IsShowing());
    // Laid out at the bottom edge; the height a banner network would give (there is none here).
    cover->_rectBackground->SetSizeDelta({0, 100});
    Step();
    const platform::ui::Canvas* canvas = cover->_canvasUI;
    const float strip = cover->_rectBackground->SizeDelta().y * (canvas ? canvas->ScaleFactor() : 1.0f);
    ASSERT_GT(strip, 10.0f);

    ASSERT_TRUE(OpenTheSearch());
    GameBattleManager* manager = GameBattleManager::Instance();
    headless_battle::PlayerAgent agent(5);
    // Until the player's first turn, with the cards not on the board back in the holder row.
    bool inHand = false;
    for (int i = 0; i < 3000 && !inHand; ++i) {
        agent.Act(manager->gameBattle.Get());
        Step();
        GameBattle* battle = manager->gameBattle.Get();
        inHand = battle && battle->battleState == EBattleState::Start && battle->isTurnPlayer &&
                 !battle->listCardUserOnHolder.empty() && battle->listCardUserOnBoard.size() == 3;
    }
    ASSERT_TRUE(inHand);
    Step(10);
    EXPECT_GT(platform::Camera::Main()->rect.y, 0.0f) << "the camera draws above the strip";
    for (const auto& card : manager->gameBattle->listCardUserOnHolder) {
        ASSERT_TRUE(card);
        EXPECT_GE(LowestOnScreen(*card), strip) << card->gameObject().Name() << " lies under the banner";
    }
    // What the room prevents: the whole screen's camera puts the hand under the strip.
    auto* room = platform::Camera::Main()->GetComponent<CameraBannerRoom>();
    ASSERT_TRUE(room);
    room->SetEnabled(false);
    platform::Camera::Main()->rect = platform::Rect(0, 0, 1, 1);
    float lowest = 1e9f;
    for (const auto& card : manager->gameBattle->listCardUserOnHolder) lowest = std::min(lowest, LowestOnScreen(*card));
    EXPECT_LT(lowest, strip);
    room->SetEnabled(true);
    Step();
    // Without the banner the camera has the whole screen again.
    cover->Hide();
    Step(2);
    EXPECT_EQ(platform::Camera::Main()->rect, platform::Rect(0, 0, 1, 1));
}

}  // namespace
