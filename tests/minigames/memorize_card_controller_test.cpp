// The memorize game through the loader: level 1 won by taps through the main camera, claimed,
// stored as 2 and a fresh run dealing level 2's row; a wrong pair; nothing tappable before its
// card has turned face down; the grid by pair count; the positions left empty.

#include "minigames/memorize/memorize_card_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "card_game_fixture.h"
#include "platform/physics/layer_mask.h"

namespace minigames_test {
namespace {

class MemorizeCardControllerTest : public CardGameFixture {
protected:
    MemorizeCardControllerTest() {
        // Level 1 deals two pairs of two classes, level 2 four pairs of three.
        SetRow(1, 2, 2);
        SetRow(2, 4, 3);
    }
    // Level `level` plays `pairs` pairs of `classes` classes (levels 1 and 2 only).
    void SetRow(int32_t level, int32_t pairs, int32_t classes) {
        SO_LvDiff_MemCard& diff = level == 1 ? tables.memCard.so_Easy : tables.memCard.so_Hard;
        diff.minPair = diff.maxPair = pairs;
        diff.minClass = diff.maxClass = classes;
        tables.memCard.levelDatas = {LevelData(1, ELevelType::Level_Easy), LevelData(2, ELevelType::Level_Hard)};
        UseTables(tables);
    }

    MemorizeCardController* Game() const { return dynamic_cast<MemorizeCardController*>(loader->CurrentGame()); }
    // Loads the game and steps until every card of its deal is on the grid.
    MemorizeCardController* LoadDeal() {
        loader->LoadMiniGame(EMiniGame::MatchPair);
        return WaitForDeal();
    }
    MemorizeCardController* WaitForDeal() {
        EXPECT_TRUE(StepUntil([&] {
            MemorizeCardController* game = Game();
            return game != nullptr && game->GameState() == EGameState::GamePlay &&
                   static_cast<int32_t>(game->_listMem.size()) == 2 * game->pair;
        }));
        return Game();
    }
    static bool Tappable(const CardMemorize* card) {
        return card->gameObject().Layer() == platform::LayerMask::NameToLayer("Card");
    }
    void TapCard(const CardMemorize* card) { Tap(ScreenOf(card->transform().Position())); }
    // Steps until every card still in play is face down and tappable.
    void WaitUntilAllTappable(MemorizeCardController* game) {
        ASSERT_TRUE(StepUntil([&] {
            for (auto& card : game->_listMem)
                if (card && card->gameObject().ActiveSelf() && !Tappable(card.Get())) return false;
            return true;
        }));
    }
};

TEST_F(MemorizeCardControllerTest, LevelOneIsWonByTapsClaimedAndAFreshRunDealsLevelTwo) {
    MemorizeCardController* game = LoadDeal();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->pair, 2);
    EXPECT_EQ(game->maxCollum, 2);
    WaitUntilAllTappable(game);

    // The player remembers: each card, then its partner.
    std::vector<CardMemorize*> order;
    for (auto& card : game->_listMem) order.push_back(card.Get());
    std::vector<CardMemorize*> found;
    for (CardMemorize* card : order) {
        if (std::find(found.begin(), found.end(), card) != found.end()) continue;
        CardMemorize* partner = game->GetCardPair(card);
        ASSERT_NE(partner, nullptr);
        TapCard(card);
        EXPECT_EQ(game->CurrentCard(), card);
        TapCard(partner);
        EXPECT_EQ(game->CurrentCard(), nullptr);
        found.push_back(card);
        found.push_back(partner);
        StepSeconds(partner->flipDuration + 0.05);
    }
    EXPECT_EQ(game->currentPair, 2);
    // Won 1.5 s after the last pair.
    StepSeconds(1.4);
    EXPECT_EQ(Win(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Win() != nullptr; }, 0.2));
    ClaimTheWinAndReboot("memorize_card", &DataMiniGameManager::MemCardLevel);
    MemorizeCardController* again = LoadDeal();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->pair, 4);
    EXPECT_EQ(again->cardClass, 3);
    std::set<int32_t> classes;
    for (auto& card : again->_listMem) classes.insert(card->GetCardData().CardDataSO->Class);
    EXPECT_EQ(classes.size(), 3u);
}

TEST_F(MemorizeCardControllerTest, AWrongPairShakesTurnsBackAndIsTappableAgain) {
    MemorizeCardController* game = LoadDeal();
    ASSERT_NE(game, nullptr);
    WaitUntilAllTappable(game);
    CardMemorize* a = game->_listMem[0].Get();
    CardMemorize* b = nullptr;
    for (auto& card : game->_listMem)
        if (card.Get() != a && !card->GetCardData().IsPair(a->GetCardData())) b = card.Get();
    ASSERT_NE(b, nullptr);
    TapCard(a);
    TapCard(b);
    EXPECT_FALSE(Tappable(a));
    EXPECT_FALSE(Tappable(b));
    StepSeconds(a->flipDuration + 0.05);  // decided: the shake runs
    EXPECT_TRUE(platform::Tweens::IsTweening(&a->transform()));
    EXPECT_FALSE(Tappable(a));
    StepSeconds(a->shakeDuration);
    EXPECT_TRUE(Tappable(a));
    EXPECT_TRUE(Tappable(b));
    EXPECT_EQ(game->currentPair, 0);
    StepSeconds(a->flipDuration);
    EXPECT_NEAR(a->transform().LocalEulerAngles().z, 180.0f, 0.5f);  // face down again
    TapCard(a);
    EXPECT_EQ(game->CurrentCard(), a);
}

TEST_F(MemorizeCardControllerTest, NothingIsTappableBeforeItsCardHasTurnedFaceDown) {
    loader->LoadMiniGame(EMiniGame::MatchPair);
    ASSERT_TRUE(StepUntil([&] { return Game() != nullptr && !Game()->_listMem.empty(); }));
    MemorizeCardController* game = Game();
    CardMemorize* first = game->_listMem[0].Get();
    // 1 s slide, 2 s face up, 1 s turning: 4 s from the card's deal (now, within a frame).
    struct Case {
        double at;  // seconds since the deal
        bool picked;
    };
    double now = 0;
    for (const Case& c : {Case{0.5, false}, Case{2.5, false}, Case{3.9, false}, Case{4.1, true}}) {
        SCOPED_TRACE(c.at);
        StepSeconds(c.at - now);
        now = c.at;
        Press(ScreenOf(first->transform().Position()));
        Release(ScreenOf(first->transform().Position()));
        now += 2 * kFrame;
        EXPECT_EQ(game->CurrentCard() == first, c.picked);
    }
}

TEST_F(MemorizeCardControllerTest, TheGridHasColumnsByPairCount) {
    struct Case {
        int32_t pairs, columns;
        platform::Vector3 holder;
    };
    const Case cases[] = {{2, 2, {171.5f, 0.5f, -60}}, {3, 3, {168, 0.5f, -60}}, {4, 4, {164.5f, 0.5f, -60}},
                          {5, 4, {164.5f, 0.5f, -70}}, {6, 4, {164.5f, 0.5f, -70}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pairs);
        SetRow(1, c.pairs, 2);
        MemorizeCardController* game = LoadDeal();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->maxCollum, c.columns);
        EXPECT_EQ(game->CardHolder->LocalPosition(), c.holder);
        StepSeconds(1.5);  // every card on its grid point
        for (size_t i = 0; i < game->_listMem.size(); ++i) {
            const platform::Vector3 grid{game->spacing.x * static_cast<float>(static_cast<int32_t>(i) % c.columns), 0,
                                         game->spacing.y * static_cast<float>(static_cast<int32_t>(i) / c.columns)};
            EXPECT_LT((game->_listMem[i]->transform().LocalPosition() - grid).magnitude(), 0.01f) << i;
        }
        loader->Destroyed();
        StepSeconds(0.1);
    }
}

TEST_F(MemorizeCardControllerTest, PositionsInTheIgnoreListStayEmptyAndShiftTheCardsAfterThem) {
    loader->LoadMiniGame(EMiniGame::MatchPair);
    ASSERT_TRUE(StepUntil([&] { return Game() != nullptr; }));
    Game()->listIgnore = {1, 3};
    MemorizeCardController* game = WaitForDeal();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->_listMem.size(), 4u);  // two pairs on positions 0, 2, 4, 5
    StepSeconds(1.5);
    const int32_t expected[] = {0, 2, 4, 5};
    for (size_t i = 0; i < 4; ++i) {
        const int32_t at = expected[i];
        const platform::Vector3 grid{game->spacing.x * static_cast<float>(at % 2), 0,
                                     game->spacing.y * static_cast<float>(at / 2)};
        EXPECT_LT((game->_listMem[i]->transform().LocalPosition() - grid).magnitude(), 0.01f) << i;
    }
}

}  // namespace
}  // namespace minigames_test
