// The match game through the loader: level 1 won by dragging cards onto the tray through the main
// camera, claimed, stored as 2 and a fresh run dealing level 2's row; the tray's rules (the nearest
// slot, an occupant to the first free slot, the throw-back when full, a set of three anywhere, the
// win at the last set) and a removed card leaving play for good.

#include "minigames/match/match_card_controller.h"

#include <gtest/gtest.h>

#include <map>

#include "card_game_fixture.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/rigidbody.h"

namespace minigames_test {
namespace {

class MatchCardControllerTest : public CardGameFixture {
protected:
    MatchCardControllerTest() {
        SO_LvDiff_CombineCard& easy = tables.combineCard.so_Easy;  // 5 cards of 2 classes
        easy.minCard = 2, easy.maxCard = 3, easy.minClass = 2, easy.maxClass = 3;
        SO_LvDiff_CombineCard& hard = tables.combineCard.so_Hard;  // 6 cards of 3 classes
        hard.minCard = 3, hard.maxCard = 4, hard.minClass = 3, hard.maxClass = 4;
        tables.combineCard.levelDatas = {LevelData(1, ELevelType::Level_Easy), LevelData(2, ELevelType::Level_Hard)};
        UseTables(tables);
    }

    MatchCardController* Game() const { return dynamic_cast<MatchCardController*>(loader->CurrentGame()); }
    MatchHolder* Tray() const { return Game()->_matchHolder.Get(); }

    // Loads the game and steps until every card has landed.
    MatchCardController* LoadDeal() {
        loader->LoadMiniGame(EMiniGame::MatchPuzzle);
        EXPECT_TRUE(StepUntil([&] {
            MatchCardController* game = Game();
            if (game == nullptr || game->GameState() != EGameState::GamePlay) return false;
            if (static_cast<int32_t>(game->_cards.size()) != 3 * game->_cardNumber) return false;
            for (auto& card : game->_cards)
                if (card->gameObject().Layer() != platform::LayerMask::NameToLayer("Card") ||
                    card->rigidbody->Velocity().magnitude() > 0.05f)
                    return false;
            return true;
        }, 15.0));
        return Game();
    }
    // The three copies of every card, by card id.
    std::map<int32_t, std::vector<CardMatch*>> Sets() const {
        std::map<int32_t, std::vector<CardMatch*>> out;
        for (auto& card : Game()->_cards) out[card->GetCardData().idCard].push_back(card.Get());
        return out;
    }
    platform::Vector2 PointOn(CardMatch* card) { return PointOnCard(card, {-5.0f, 0, 7.5f}); }
    platform::Vector2 SlotPoint(int32_t slot) const { return ScreenOf(Tray()->GetPosSplitWithIndex(slot)); }
    // Dragged and released over slot `slot`; the drop's shrink settles.
    void DropOn(CardMatch* card, int32_t slot) {
        Drag(PointOn(card), SlotPoint(slot));
        StepSeconds(0.3);
    }
    int32_t FirstFreeSlot() const {
        for (auto& place : Tray()->matchSlots)
            if (!place->IsContainCard()) return place->Index();
        return -1;
    }
    // How many of the tray's slots hold a card.
    int32_t Filled() const { return 7 - static_cast<int32_t>(std::count_if(Tray()->matchSlots.begin(), Tray()->matchSlots.end(), [](auto& p) { return !p->IsContainCard(); })); }
};

TEST_F(MatchCardControllerTest, LevelOneIsWonByDraggingSetsOntoTheTrayClaimedAndAFreshRunDealsLevelTwo) {
    MatchCardController* game = LoadDeal();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->_cardNumber, 5);
    EXPECT_EQ(game->_classNumber, 2);
    ASSERT_EQ(game->_cards.size(), 15u);
    // Copies are dealt in turn: card i shows record i mod 5.
    for (size_t i = 0; i < game->_cards.size(); ++i)
        EXPECT_EQ(game->_cards[i]->GetCardData().CardDataSO, game->listData[i % 5].CardDataSO) << i;

    int sets = 0;
    for (const auto& [id, copies] : Sets()) {
        SCOPED_TRACE(id);
        ASSERT_EQ(copies.size(), 3u);
        for (CardMatch* card : copies) DropOn(card, FirstFreeSlot());
        ++sets;
        EXPECT_EQ(Tray()->_currentPair, sets);
        EXPECT_EQ(Filled(), 0);
    }
    ASSERT_TRUE(StepUntil([&] { return Win() != nullptr; }, 0.5));
    ClaimTheWinAndReboot("match_card", &DataMiniGameManager::MatchCardLevel);
    MatchCardController* again = LoadDeal();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->_cardNumber, 6);
    EXPECT_EQ(again->_classNumber, 3);
    EXPECT_EQ(again->_cards.size(), 18u);
}

TEST_F(MatchCardControllerTest, TheTrayTakesTheNearestSlotMovesAnOccupantAndThrowsBackWhenFull) {
    ASSERT_NE(LoadDeal(), nullptr);
    auto sets = Sets();
    std::vector<std::vector<CardMatch*>> byCard;
    for (auto& [id, copies] : sets) byCard.push_back(copies);

    // The nearest slot: a drop over slot 4 lands in slot 4.
    DropOn(byCard[0][0], 4);
    EXPECT_EQ(byCard[0][0]->OnSlot, 4);
    EXPECT_NEAR(byCard[0][0]->transform().LocalScale().x, 0.6f, 1e-3f);
    // An occupied slot while others are free: the occupant hops to the first free one (slot 0).
    DropOn(byCard[1][0], 4);
    EXPECT_EQ(byCard[1][0]->OnSlot, 4);
    EXPECT_EQ(byCard[0][0]->OnSlot, 0);
    EXPECT_EQ(Tray()->matchSlots[0]->CardFill.Get(), byCard[0][0]);
    EXPECT_EQ(Tray()->_listFills.size(), 2u);

    // Fill the tray with no three alike: two copies each of cards 0..2 and one of card 3.
    DropOn(byCard[0][1], FirstFreeSlot());
    DropOn(byCard[1][1], FirstFreeSlot());
    DropOn(byCard[2][0], FirstFreeSlot());
    DropOn(byCard[2][1], FirstFreeSlot());
    DropOn(byCard[3][0], FirstFreeSlot());
    ASSERT_EQ(Filled(), 7);
    // Full: the occupant of the slot dropped on is thrown back onto the play area.
    CardMatch* occupant = Tray()->matchSlots[2]->CardFill.Get();
    Drag(PointOn(byCard[4][0]), SlotPoint(2));
    EXPECT_EQ(Tray()->matchSlots[2]->CardFill.Get(), byCard[4][0]);
    EXPECT_EQ(occupant->OnSlot, -1);
    EXPECT_FALSE(occupant->rigidbody->IsKinematic());
    EXPECT_GT(occupant->rigidbody->Velocity().z, 5.0f);
    EXPECT_EQ(Tray()->_listFills.size(), 7u);
    EXPECT_EQ(Filled(), 7);
    StepSeconds(0.3);
    EXPECT_NEAR(occupant->transform().LocalScale().x, 1.0f, 1e-3f);
    // A card picked out of the tray takes one copy off the count.
    Drag(PointOn(byCard[3][0]), ScreenOf({4.0f, 0, 5.0f}));
    StepSeconds(0.3);
    EXPECT_EQ(Tray()->_listFills.size(), 6u);
    EXPECT_EQ(Filled(), 6);
}

TEST_F(MatchCardControllerTest, ASetOfThreeGoesWhereverItLiesAndNeverComesBack) {
    ASSERT_NE(LoadDeal(), nullptr);
    auto sets = Sets();
    auto set = sets.begin()->second;
    auto other = std::next(sets.begin())->second;
    // Apart, with another card between them.
    DropOn(set[0], 0);
    DropOn(other[0], 3);
    DropOn(set[1], 6);
    EXPECT_EQ(Tray()->_currentPair, 0);
    DropOn(set[2], 2);  // the third copy
    EXPECT_EQ(Tray()->_currentPair, 1);
    EXPECT_EQ(Tray()->_listFills, std::vector<int32_t>{other[0]->GetCardData().idCard});
    StepSeconds(0.5);  // past the end of the drop's shrink, which used to make them pickable again
    for (CardMatch* removed : set) {
        SCOPED_TRACE(removed->gameObject().Name());
        EXPECT_EQ(removed->OnSlot, -1);
        EXPECT_EQ(removed->gameObject().Layer(), platform::LayerMask::NameToLayer("Default"));
        EXPECT_NEAR(removed->transform().LocalScale().x, 0.0f, 1e-3f);
    }
    for (int32_t slot : {0, 2, 6}) EXPECT_FALSE(Tray()->matchSlots[static_cast<size_t>(slot)]->IsContainCard());
    // A press where one lay picks nothing.
    Press(ScreenOf(set[2]->transform().Position()));
    EXPECT_EQ(Game()->CurrentCard(), nullptr);
    Release(ScreenOf(set[2]->transform().Position()));
}

TEST_F(MatchCardControllerTest, TheWinComesWithTheLastSetAndOnlyThen) {
    MatchCardController* game = LoadDeal();
    ASSERT_NE(game, nullptr);
    auto sets = Sets();
    int n = 0;
    for (auto& [id, copies] : sets) {
        SCOPED_TRACE(id);
        for (CardMatch* card : copies) DropOn(card, FirstFreeSlot());
        ++n;
        StepSeconds(0.3);
        EXPECT_EQ(game->IsLevelDecided(), n == static_cast<int>(sets.size()));
        EXPECT_EQ(Win() != nullptr, n == static_cast<int>(sets.size()));
    }
    EXPECT_EQ(analytics.Named("level_completed").size(), 1u);
}

}  // namespace
}  // namespace minigames_test
