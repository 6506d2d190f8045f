// Whole tournament battles played headless from the deck builder's fight to the battle's release,
// by a seeded player agent pressing through real input, with a watchdog: a battle not over after
// 10 minutes of game time fails. Every battle row is played with a spread of decks; where the row
// and the loss balance force the opponent's strength the outcome must follow it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_battle.h"

namespace {

using headless_battle::CardPtr;

constexpr double kWatchdogSeconds = 600.0;

// Decks of the catalogue's cards: `size` cards of rarity `rarity` and star `star`, from `first` on.
std::vector<CardPtr> Deck(const std::vector<CardPtr>& catalogue, int32_t rarity, size_t size, size_t first) {
    std::vector<CardPtr> of;
    for (const CardPtr& card : catalogue) {
        if (card->Rarity == rarity) of.push_back(card);
    }
    std::vector<CardPtr> deck;
    for (size_t i = 0; i < size && !of.empty(); ++i) deck.push_back(of[(first + i) % of.size()]->Clone());
    return deck;
}

struct DeckCase {
    const char* label;
    int32_t rarity;
    size_t size;
};
const DeckCase kDecks[] = {{"three commons", 0, 3}, {"four uniques", 2, 4}, {"six epics", 3, 6}};

TEST(HeadlessBattleTest, EveryRowPlaysToItsEndAndForcedOutcomesFollowTheRow) {
    platform::Engine engine(headless_battle::Scene::Options(2024));
    headless_battle::Scene scene(engine, 2024);
    const size_t rows = scene.rowCount;
    ASSERT_GE(rows, 15u);
    int battles = 0, forcedWins = 0, forcedLosses = 0;
    for (size_t row = 1; row <= rows; ++row) {
        for (size_t d = 0; d < std::size(kDecks); ++d) {
            const DeckCase& deck = kDecks[d];
            // A balance of 3 losses forces a weak opponent; -3 with a row that does not lean toward
            // the player forces a strong one; otherwise the row and the draws decide.
            const int32_t countLose = d == 0 ? 3 : (d == 1 ? -3 : 0);
            SCOPED_TRACE("row " + std::to_string(row) + ", " + deck.label + ", balance " + std::to_string(countLose));
            scene.SetCounters(static_cast<int32_t>(row), countLose);
            const headless_battle::Outcome o =
                scene.Play(Deck(scene.Catalogue(), deck.rarity, deck.size, row), kWatchdogSeconds);
            ++battles;
            ASSERT_TRUE(o.finished) << "not over after " << o.gameSeconds << " s of game time";
            ASSERT_TRUE(o.wantPlayerWin.has_value()) << "every row has an opponent";
            if (countLose >= 3) {
                EXPECT_TRUE(*o.wantPlayerWin);
                EXPECT_TRUE(o.playerWon) << "the weak opponent beat the player";
                forcedWins += o.playerWon;
            } else if (countLose <= -3) {
                EXPECT_FALSE(*o.wantPlayerWin);
                EXPECT_FALSE(o.playerWon) << "the strong opponent lost";
                forcedLosses += !o.playerWon;
            }
        }
    }
    EXPECT_EQ(battles, static_cast<int>(rows * std::size(kDecks)));
    EXPECT_GT(forcedWins, 0);
    EXPECT_GT(forcedLosses, 0);
    EXPECT_GE(std::count(scene.analytics.events.begin(), scene.analytics.events.end(), "pvp_start"), battles);
}

}  // namespace
