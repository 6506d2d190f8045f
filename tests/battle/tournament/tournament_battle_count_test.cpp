// Regressions of the tournament around one battle: a battle counts one play however it ends, and
// the battle manager keeps to one battle while one exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/board/game_battle.h"
#include "support/headless_battle.h"

namespace {

using headless_battle::CardPtr;

std::vector<CardPtr> Commons(const std::vector<CardPtr>& catalogue, size_t size) {
    std::vector<CardPtr> deck;
    for (const CardPtr& card : catalogue)
        if (card->Rarity == 0 && deck.size() < size) deck.push_back(card->Clone());
    return deck;
}

TEST(TournamentBattleCountTest, TheFirstLossCountsOnePlay) {
    platform::Engine engine;
    headless_battle::Scene scene(engine, 7);
    // Row 4 does not lean toward the player and a balance of -3 forces the strong opponent.
    scene.SetCounters(4, -3);
    const headless_battle::Outcome o = scene.Play(Commons(scene.Catalogue(), 3), 600);
    ASSERT_TRUE(o.finished);
    ASSERT_FALSE(o.playerWon);
    EXPECT_EQ(scene.data->CountPlayPVP(), 1) << "the defeat dialog counted the first loss a second time";
}

TEST(TournamentBattleCountTest, ASecondStartWhileABattleExistsIsRefused) {
    platform::Engine engine;
    headless_battle::Scene scene(engine, 11);
    scene.cards->SaveListCardUseOnBattleMode(Commons(scene.Catalogue(), 3));
    scene.manager->StartTournamentBattle();
    scene.manager->CreateBattle();  // while the first one loads
    for (int i = 0; i < 30 && !scene.manager->gameBattle; ++i) scene.engine.Step(headless_battle::Scene::kFrame);
    ASSERT_TRUE(scene.manager->gameBattle);
    scene.manager->CreateBattle();  // while it lives
    for (int i = 0; i < 30; ++i) scene.engine.Step(headless_battle::Scene::kFrame);
    EXPECT_EQ(std::count(scene.analytics.events.begin(), scene.analytics.events.end(), "pvp_start"), 1);
    EXPECT_EQ(platform::Engine::Current().FindObjectsOfType<GameBattle>().size(), 1u);
}

}  // namespace
