// The combine game through the loader: level 1 won by dragging pieces through the main camera,
// claimed, stored as 2 and a fresh run dealing level 2's row; the holder's rules (an occupied slot,
// a full holder, the wrong quadrant, a pick-up breaking links) and the pieces' physics.

#include "minigames/combine/combine_card_controller.h"

#include <gtest/gtest.h>

#include <map>

#include "card_game_fixture.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/rigidbody.h"

namespace minigames_test {
namespace {

class CombineCardControllerTest : public CardGameFixture {
protected:
    CombineCardControllerTest() {
        SO_LvDiff_CombineCard& easy = tables.combineCard.so_Easy;
        easy.minCard = 2, easy.maxCard = 3, easy.minClass = 2, easy.maxClass = 3;
        SO_LvDiff_CombineCard& hard = tables.combineCard.so_Hard;
        hard.minCard = 3, hard.maxCard = 4, hard.minClass = 3, hard.maxClass = 4;
        tables.combineCard.levelDatas = {LevelData(1, ELevelType::Level_Easy), LevelData(2, ELevelType::Level_Hard)};
        UseTables(tables);
    }

    CombineCardController* Game() const { return dynamic_cast<CombineCardController*>(loader->CurrentGame()); }
    CombineHolder* Holder() const { return Game()->combineHolder.Get(); }
    SlotCombine* Slot(int32_t i) const { return Holder()->slotCombines[static_cast<size_t>(i)].Get(); }

    // Loads the game and steps until every piece has landed on the play area.
    CombineCardController* LoadDeal() {
        loader->LoadMiniGame(EMiniGame::JigsawPuzzles);
        return LoadDealWait();
    }
    CombineCardController* LoadDealWait() {
        EXPECT_TRUE(StepUntil([&] {
            CombineCardController* game = Game();
            if (game == nullptr || game->GameState() != EGameState::GamePlay) return false;
            if (static_cast<int32_t>(game->listObjCard.size()) != 4 * game->cardNumber) return false;
            for (CardCombine* piece : Pieces())
                if (piece->gameObject().Layer() != platform::LayerMask::NameToLayer("Card") ||
                    piece->rigidbody->Velocity().magnitude() > 0.05f)
                    return false;
            return true;
        }, 15.0));
        return Game();
    }
    std::vector<CardCombine*> Pieces() const {
        std::vector<CardCombine*> out;
        for (auto& object : Game()->listObjCard)
            if (object && object->ActiveInHierarchy()) out.push_back(object->GetComponent<CardCombine>());
        return out;
    }
    // The pieces by card (catalogue id), each by quadrant.
    std::map<std::string, std::array<CardCombine*, 4>> Cards() const {
        std::map<std::string, std::array<CardCombine*, 4>> out;
        for (CardCombine* piece : Pieces())
            out[piece->GetCardData().CardDataSO->ID][static_cast<size_t>(piece->GetCardData().idCard)] = piece;
        return out;
    }

    platform::Vector2 PointOn(CardCombine* piece) { return PointOnCard(piece, {-4.5f, 0, 6.5f}); }
    platform::Vector2 SlotPoint(int32_t slot) const { return ScreenOf(Holder()->GetPosSplitWithIndex(slot)); }
    // The piece dragged from where it lies and released over slot `slot`; the join and the
    // completion check settle.
    void DropOn(CardCombine* piece, int32_t slot) {
        Drag(PointOn(piece), SlotPoint(slot));
        StepSeconds(0.4);
    }
};

TEST_F(CombineCardControllerTest, LevelOneIsWonByDraggingPiecesClaimedAndAFreshRunDealsLevelTwo) {
    CombineCardController* game = LoadDeal();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->cardNumber, 2);
    EXPECT_EQ(game->classNumber, 2);
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 2u);
    int completed = 0;
    for (const auto& [id, pieces] : cards) {
        SCOPED_TRACE(id);
        for (int32_t q = 0; q < 4; ++q) {
            ASSERT_NE(pieces[static_cast<size_t>(q)], nullptr);
            Drag(PointOn(pieces[static_cast<size_t>(q)]), SlotPoint(q));
            EXPECT_EQ(Slot(q)->CardHold.Get(), pieces[static_cast<size_t>(q)]);
            if (q < 3) StepSeconds(0.4);
        }
        StepSeconds(0.22);  // joined (0.2 s), not yet checked (0.25 s after the drop)
        for (int32_t q = 0; q < 4; ++q) EXPECT_TRUE(Slot(q)->CombineDone()) << q;
        StepSeconds(1.2);  // checked, shown large, then counted
        ++completed;
        EXPECT_EQ(game->CurrentCardNumber(), completed);
        for (CardCombine* piece : pieces) EXPECT_FALSE(piece->gameObject().ActiveSelf());  // pooled
    }
    ASSERT_NE(Win(), nullptr);
    ClaimTheWinAndReboot("combine_card", &DataMiniGameManager::CombineCardLevel);
    CombineCardController* again = LoadDeal();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->cardNumber, 3);
    EXPECT_EQ(again->classNumber, 3);
    EXPECT_EQ(Cards().size(), 3u);
}

TEST_F(CombineCardControllerTest, AnOccupiedSlotMovesItsPieceToTheFirstEmptyOneAndAFullHolderPushesItOut) {
    ASSERT_NE(LoadDeal(), nullptr);
    auto cards = Cards();
    auto a = cards.begin()->second, b = std::next(cards.begin())->second;
    // Two quarters of different cards in slot 2: the first hops to slot 0, the first empty one.
    DropOn(a[2], 2);
    DropOn(b[3], 2);
    EXPECT_EQ(Slot(2)->CardHold.Get(), b[3]);
    EXPECT_EQ(Slot(0)->CardHold.Get(), a[2]);
    EXPECT_EQ(a[2]->OnSlot, 0);
    EXPECT_LT((a[2]->transform().Position() - Holder()->GetPosSplitWithIndex(0)).magnitude(), 0.01f);

    // Full: a fifth piece on slot 2 pushes its occupant out, kicked forward onto the play area.
    DropOn(a[0], 1);
    DropOn(b[0], 3);
    for (int32_t q = 0; q < 4; ++q) ASSERT_NE(Slot(q)->CardHold.Get(), nullptr) << q;
    Drag(PointOn(b[1]), SlotPoint(2));
    EXPECT_EQ(Slot(2)->CardHold.Get(), b[1]);
    EXPECT_EQ(b[3]->OnSlot, -1);
    EXPECT_FALSE(b[3]->rigidbody->IsKinematic());
    EXPECT_FALSE(b[3]->collider->IsTrigger());
    EXPECT_GT(b[3]->rigidbody->Velocity().z, 5.0f);
    // It comes to rest on the ground, pickable again.
    ASSERT_TRUE(StepUntil([&] { return b[3]->rigidbody->Velocity().magnitude() < 0.05f; }, 10.0));
    EXPECT_NEAR(b[3]->transform().Position().y, 0.05f, 0.05f);
    EXPECT_EQ(b[3]->gameObject().Layer(), platform::LayerMask::NameToLayer("Card"));
}

TEST_F(CombineCardControllerTest, OnlyTheRightQuartersOfOneCardJoin) {
    struct Case {
        const char* label;
        bool sameCard;
        int32_t firstQuarter, secondQuarter;  // dropped on slots 0 and 1
        bool joined;
    };
    const Case cases[] = {
        {"quarters 0 and 1 of one card", true, 0, 1, true},
        {"the same card, quadrants swapped", true, 1, 0, false},
        {"right quadrants of two cards", false, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_NE(LoadDeal(), nullptr);
        auto cards = Cards();
        auto first = cards.begin()->second;
        auto second = c.sameCard ? first : std::next(cards.begin())->second;
        DropOn(first[static_cast<size_t>(c.firstQuarter)], 0);
        DropOn(second[static_cast<size_t>(c.secondQuarter)], 1);
        EXPECT_EQ(Slot(0)->CheckCacheCombine(1), c.joined);
        EXPECT_EQ(Slot(1)->CheckCacheCombine(0), c.joined);
        EXPECT_EQ(Slot(0)->sprCard->gameObject().ActiveSelf(), c.joined);
        loader->Destroyed();
        StepSeconds(0.1);
    }
}

TEST_F(CombineCardControllerTest, PickingUpAJoinedPieceBreaksItsLinks) {
    ASSERT_NE(LoadDeal(), nullptr);
    auto pieces = Cards().begin()->second;
    DropOn(pieces[0], 0);
    DropOn(pieces[1], 1);
    DropOn(pieces[2], 2);
    ASSERT_TRUE(Slot(0)->CombineDone());  // joined with 1 and 2
    // Slot 1's piece picked up and put on the ground.
    Drag(PointOn(pieces[1]), ScreenOf({3.5f, 0, 6}));
    StepSeconds(0.4);
    EXPECT_EQ(Slot(1)->CardHold.Get(), nullptr);
    EXPECT_EQ(Slot(0)->combineWith, std::vector<int32_t>{2});
    EXPECT_TRUE(Slot(1)->combineWith.empty());
    EXPECT_EQ(pieces[1]->OnSlot, -1);
    // Slot 2 loses its only other link too when its piece goes; slot 0, alone, shows no picture and
    // its piece goes back to its place.
    Drag(PointOn(pieces[2]), ScreenOf({-3.5f, 0, 6}));
    StepSeconds(0.4);
    EXPECT_TRUE(Slot(0)->combineWith.empty());
    EXPECT_FALSE(Slot(0)->sprCard->gameObject().ActiveSelf());
    EXPECT_LT((pieces[0]->transform().Position() - Slot(0)->cardPos).magnitude(), 0.01f);
    EXPECT_EQ(pieces[0]->gameObject().Layer(), platform::LayerMask::NameToLayer("Card"));
}

TEST_F(CombineCardControllerTest, ADropDuringAJoinNeverCompletesACardWithAnotherCardsPiece) {
    ASSERT_NE(LoadDeal(), nullptr);
    auto cards = Cards();
    auto x = cards.begin()->second, y = std::next(cards.begin())->second;
    for (int32_t q = 0; q < 3; ++q) DropOn(x[static_cast<size_t>(q)], q);
    ASSERT_TRUE(Slot(0)->CombineDone());
    // Both presses found before the quick pair of drops (finding one may move the other piece).
    platform::Vector2 atX, atY;
    const int mask = platform::LayerMask::GetMask({"Card"});
    for (int attempt = 0; attempt < 4; ++attempt) {
        atY = PointOn(y[3]);
        atX = PointOn(x[3]);
        if (FirstHit(atY, mask) == y[3]->collider.Get()) break;
    }
    ASSERT_EQ(FirstHit(atX, mask), x[3]->collider.Get());
    ASSERT_EQ(FirstHit(atY, mask), y[3]->collider.Get());
    // X's last quarter on slot 3 starts its join (0.2 s); Y's quarter lands on slot 3 0.15 s later,
    // pushing X's out of the full holder.
    Drag(atX, SlotPoint(3));
    Drag(atY, SlotPoint(3), 1);
    EXPECT_EQ(Slot(3)->CardHold.Get(), y[3]);
    EXPECT_EQ(x[3]->OnSlot, -1);
    StepSeconds(1.5);
    EXPECT_EQ(Game()->CurrentCardNumber(), 0) << "no card counted with Y's quarter in it";
    EXPECT_TRUE(Slot(3)->combineWith.empty());
    EXPECT_FALSE(Slot(1)->CheckCacheCombine(3));
    for (CardCombine* piece : y) EXPECT_TRUE(piece->gameObject().ActiveSelf());

    // Y's quarter out, X's back in: X is completed as it should be.
    Drag(PointOn(y[3]), ScreenOf({3.5f, 0, 6}));
    StepSeconds(0.4);
    DropOn(x[3], 3);
    StepSeconds(1.2);
    EXPECT_EQ(Game()->CurrentCardNumber(), 1);
    for (CardCombine* piece : x) EXPECT_FALSE(piece->gameObject().ActiveSelf());
    for (CardCombine* piece : y) EXPECT_TRUE(piece->gameObject().ActiveSelf());
}

TEST_F(CombineCardControllerTest, PiecesAreDealtAsFallingBodiesAndHeldKinematic) {
    loader->LoadMiniGame(EMiniGame::JigsawPuzzles);
    ASSERT_TRUE(StepUntil([&] { return Game() != nullptr && !Game()->listObjCard.empty(); }, 5.0));
    CardCombine* first = Game()->listObjCard.front()->GetComponent<CardCombine>();
    EXPECT_FALSE(first->rigidbody->IsKinematic());
    EXPECT_LT(first->rigidbody->Velocity().y, -5.0f);  // the deal's impulse: 500 down on a mass of 50
    ASSERT_NE(LoadDealWait(), nullptr);
    // At rest on the ground, or on a piece that landed first.
    for (CardCombine* piece : Pieces()) EXPECT_NEAR(piece->transform().Position().y, 0.3f, 0.3f);
    // Held: kinematic and off the "Card" layer; following the finger up and over the ground.
    const platform::Vector2 at = PointOn(first);
    Press(at);
    Hold(at + platform::Vector2{0, 200});
    EXPECT_EQ(Game()->CurrentCard(), first);
    EXPECT_TRUE(first->rigidbody->IsKinematic());
    EXPECT_EQ(first->gameObject().Layer(), platform::LayerMask::NameToLayer("Default"));
    for (int i = 0; i < 20; ++i) Hold(at + platform::Vector2{0, 200});
    EXPECT_GT(first->transform().Position().y, 1.5f);
    Release(at + platform::Vector2{0, 200});  // not over the holder: it falls free
    EXPECT_EQ(Game()->CurrentCard(), nullptr);
    EXPECT_FALSE(first->rigidbody->IsKinematic());
    ASSERT_TRUE(StepUntil([&] { return first->rigidbody->Velocity().magnitude() < 0.05f && first->transform().Position().y < 0.6f; }, 5.0));
}

}  // namespace
}  // namespace minigames_test
