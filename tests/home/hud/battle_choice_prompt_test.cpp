// The initial choice of a battle from the hub: the "choose your cards" prompt leaves every card
// of the spread uncovered (their art, names and numbers are what the player chooses by).
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/board/battle_templates.h"
#include "battle/board/card_battle.h"
#include "battle/screens/ingame_pvp_dialog.h"
#include "home/hub_battle_fixture.h"
#include "platform/camera.h"
#include "platform/ui/rect_transform.h"

namespace {

// Plays a battle from the hub up to the initial card choice and compares two sets of screen
// rectangles there. The prompt's rectangle comes from its UI corners, and each card's from
// projecting its face through the main camera. The battle has to reach the choice and the cards
// have to stop moving before anything is measured, since both sides are read only once.
class BattleChoicePromptTest : public HubBattleFixture {};

// Projects all four corners and takes their extremes, so a card that is tilted or turned still
// gets an upright box that encloses its whole face.
platform::Rect OnScreen(const CardBattle& card) {
    const platform::Camera* camera = platform::Camera::Main();
    const float w = BattleTemplates::kCardWidth / 2, h = BattleTemplates::kCardHeight / 2;
    // The bounds start inside out, so the first corner projected replaces all four.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const platform::Vector3 corner : {platform::Vector3(-w, -h, 0), platform::Vector3(w, -h, 0),
                                           platform::Vector3(-w, h, 0), platform::Vector3(w, h, 0)}) {
        const platform::Vector3 s = camera->WorldToScreenPoint(card.transform().TransformPoint(corner));
        x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
    }
    return platform::Rect(x0, y0, x1 - x0, y1 - y0);
}

TEST_F(BattleChoicePromptTest, ThePromptCoversNoCardOfTheSpread) {
    LoadAsFighter();
    ASSERT_TRUE(OpenTheSearch());
    GameBattleManager* manager = GameBattleManager::Instance();
    for (int i = 0; i < 3000; ++i) {
        GameBattle* battle = manager->gameBattle.Get();
        // The battle is fetched anew on each pass because it may not exist yet while the search
        // runs.
        if (battle && battle->battleState == EBattleState::ChooseCardInit) break;
        Step();
    }
    Step(30);  // the spread's moves end
    GameBattle& battle = *manager->gameBattle;
    ASSERT_EQ(battle.battleState, EBattleState::ChooseCardInit);
    IngamePVPDialog* hud = Registered<IngamePVPDialog>();
    ASSERT_TRUE(hud && hud->ChooseCardUI && hud->ChooseCardUI->ActiveInHierarchy());
    const auto corners = dynamic_cast<const platform::ui::RectTransform&>(hud->ChooseCardUI->transform()).GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites, bottom left and top right, so their difference gives
    // the width and height.
    const platform::Rect prompt(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y);
    ASSERT_EQ(battle.listCardUserOnHolder.size(), 6u) << "the fighter's deck of six spreads in two rows";
    for (const auto& card : battle.listCardUserOnHolder) {
        ASSERT_TRUE(card);
        EXPECT_FALSE(prompt.Overlaps(OnScreen(*card))) << card->CardName << " lies under the prompt";
    }
}

}  // namespace
