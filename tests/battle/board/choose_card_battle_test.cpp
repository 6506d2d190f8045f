// Tap-to-choose on the battle cards, with taps going through the input state and the main
// camera's ray cast onto the cards' colliders, and the real board slots.
#include "battle/board/choose_card_battle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/board/boad_card_battle.h"
#include "battle/game_battle_fixture.h"
#include "platform/camera.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"

namespace game_battle_test {
namespace {

// Puts the tap component and a collider on each card and looks at the table through a real camera,
// so a tap takes the whole way from the mouse state to the card. The tests place the battle on
// real boards before Init.
class ChooseCardBattleTest : public GameBattleTest {
protected:
    ChooseCardBattleTest() {
        platform::Engine::ConstructionScope scope(engine_);
        engine_.Templates().Register(kCardAddress, [] {
            platform::GameObject* root = platform::GameObject::Create("BattleCard");
            root->AddComponent<CardBattle>();
            root->AddComponent<ChooseCardBattle>();
            // The box is 4 wide and the slots stand 6 apart, which leaves a gap of 2, so a tap at
            // one card's centre cannot reach its neighbour on the board.
            root->AddComponent<platform::BoxCollider>(platform::Vector3(4, 4, 4));
            return root;
        });
        // Looking straight down on the table from above.
        platform::GameObject* cam = platform::GameObject::Create("Camera");
        // Tap fetches the camera through Camera::Main(), which goes by this tag.
        cam->SetTag("MainCamera");
        cam->AddComponent<platform::Camera>();
        cam->transform().SetPosition(platform::Vector3(-6, 80, 0));
        cam->transform().SetEulerAngles(platform::Vector3(90, 0, 0));
    }

    // A real board whose three slots stand apart at depth z.
    BoadCardBattle* RealBoard(const std::string& name, float z) {
        platform::GameObject* root = platform::GameObject::Create(name);
        auto* board = root->AddComponent<BoadCardBattle>();
        for (int i = 0; i < 3; ++i) {
            platform::GameObject* slot = platform::GameObject::Create(name + std::to_string(i));
            slot->transform().SetParent(&root->transform());
            // The slots come out at x = -12, -6 and 0, with the middle one right under the
            // camera's x of -6.
            slot->transform().SetPosition(platform::Vector3(-12.0f + 6.0f * static_cast<float>(i), 0, z));
            board->_pointCardSpawns.emplace_back(&slot->transform());
        }
        return board;
    }

    void MakeBattleOnRealBoards() {
        // The battle has to exist before its boards can be replaced, and the boards have to be in
        // place before Init deals the cards.
        MakeBattle();
        userRealBoard_ = RealBoard("UserBoard", -15);
        battle_->_pointCardUserBoard = userRealBoard_;
        battle_->_pointCardEnemyBoard = RealBoard("EnemyBoard", -30);
    }

    // One press and release over the card, as the window reports it.
    void Tap(CardBattle* card) {
        platform::Camera* cam = platform::Camera::Main();
        ASSERT_NE(cam, nullptr);
        // The card's position is read at the moment of the tap, so the helper follows a card that
        // has moved from the holder to the board.
        const platform::Vector3 s = cam->WorldToScreenPoint(card->transform().Position());
        platform::InputState& input = platform::Input::State();
        input.SetMousePosition(platform::Vector2(s.x, s.y));
        // The press and the release each get a frame of their own; without the step between them
        // no frame would see the button down.
        input.PressMouseButton(0);
        engine_.Step(kFrame);
        input.ReleaseMouseButton(0);
        engine_.Step(kFrame);
    }

    // Init and the set-up, then three taps on the first holder cards: the player's turn is open.
    void ChooseByTaps() {
        battle_->Init();
        StepUntil([&] { return battle_->battleState == EBattleState::ChooseCardInit; }, 10);
        StepFor(0.5);  // the spread has settled
        // The pointers are collected before the first tap, because each tap takes a card out of
        // the holder list and shifts the ones behind it.
        std::vector<CardBattle*> firstThree;
        for (int i = 0; i < 3; ++i) firstThree.push_back(battle_->listCardUserOnHolder[static_cast<size_t>(i)].Get());
        for (CardBattle* card : firstThree) Tap(card);
        // The state alone is not enough: the turn counts as open once the timer has been started
        // too.
        StepUntil([&] { return battle_->battleState == EBattleState::Start && !timer_.starts.empty(); }, 20);
    }

    BoadCardBattle* userRealBoard_ = nullptr;
};

TEST_F(ChooseCardBattleTest, InitialChoiceTapsEachCardOntoItsOwnSlotOnce) {
    SetDeck({Record("1", 5, 50), Record("2", 6, 50), Record("3", 7, 50), Record("4", 8, 50)});
    manager_.enemies = {Record("11", 5, 50), Record("12", 6, 50), Record("13", 7, 50)};
    MakeBattleOnRealBoards();
    battle_->Init();
    StepUntil([&] { return battle_->battleState == EBattleState::ChooseCardInit; }, 10);
    StepFor(0.5);

    CardBattle* first = battle_->listCardUserOnHolder.front().Get();
    // The count and the selecting flag change with the tap itself, while the card's way to the
    // board takes longer; hence the second of stepping before it is tapped again.
    Tap(first);
    EXPECT_EQ(battle_->CountChooseCard(), 1);
    EXPECT_TRUE(first->GetComponent<ChooseCardBattle>()->isSelecting);
    StepFor(1.0);
    Tap(first);  // already chosen: it is on the board now
    EXPECT_EQ(battle_->CountChooseCard(), 1);
    EXPECT_EQ(battle_->GetPlayerBoardCards().size(), 1u);

    while (battle_->CountChooseCard() < 3) Tap(battle_->listCardUserOnHolder.front().Get());
    // The third choice ends the initial phase without a further tap, and the battle goes on to the
    // first turn by itself.
    StepUntil([&] { return battle_->battleState == EBattleState::Start && !timer_.starts.empty(); }, 20);
    EXPECT_EQ(battle_->GetPlayerBoardCards().size(), 3u);
    EXPECT_EQ(battle_->listCardUserOnHolder.size(), 1u);
    // Each of the three slots has to be taken, which would fail if two cards had landed on the
    // same one. One of the four cards stays in the holder.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(userRealBoard_->CheckSlotOnGround(i)) << "slot " << i;
}

TEST_F(ChooseCardBattleTest, TapsThatPlaceNothing) {
    SetDeck({Record("1", 5, 50), Record("2", 6, 50), Record("3", 7, 50), Record("4", 8, 50)});
    manager_.enemies = {Record("11", 5, 50), Record("12", 6, 50), Record("13", 7, 50)};
    MakeBattleOnRealBoards();
    ChooseByTaps();
    StepFor(1.0);
    CardBattle* holder = battle_->listCardUserOnHolder.front().Get();
    // The waiting card is already open to choice, so the refusals below come from the battle state
    // or the full board and not from this flag.
    ASSERT_TRUE(holder->isCardChoose);
    CardBattle* onBoard = battle_->listCardUserOnBoard.front().Get();
    CardBattle* enemy = battle_->listCardEnemyOnBoard.front().Get();

    struct Case {
        const char* label;
        EBattleState state;
        CardBattle* card;
    };
    const Case cases[] = {
        {"holder card while a turn is open", EBattleState::Start, holder},
        {"holder card while an attack runs", EBattleState::Playing, holder},
        {"holder card with a full board", EBattleState::ChooseCardGameplay, holder},
        {"card already on the board", EBattleState::ChooseCardGameplay, onBoard},
        {"opponent card in the initial choice", EBattleState::ChooseCardInit, enemy},
        {"card on the board in the initial choice", EBattleState::ChooseCardInit, onBoard},
    };
    // The rows share one battle. That works because no tap may change anything, so each row starts
    // from the same counts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The state is forced from outside, so a row can pair a card with a state that normal play
        // would not bring together.
        battle_->battleState = c.state;
        Tap(c.card);
        // A placement takes time to play out, so a wrong one gets a second to show itself before
        // the counts are read.
        StepFor(1.0);
        EXPECT_EQ(battle_->CountChooseCard(), 3);
        EXPECT_EQ(battle_->GetPlayerBoardCards().size(), 3u);
        EXPECT_EQ(battle_->listCardUserOnHolder.size(), 1u);
        EXPECT_FALSE(holder->isCardOnGround);
    }
}

TEST_F(ChooseCardBattleTest, RefillTapPlacesTheCardAndHandsTheTurnOverWhenTheHolderIsEmpty) {
    SetDeck({Record("1", 5, 50), Record("2", 6, 50), Record("3", 7, 50), Record("4", 8, 50)});
    manager_.enemies = {Record("11", 5, 50), Record("12", 6, 50), Record("13", 7, 50)};
    MakeBattleOnRealBoards();
    ChooseByTaps();
    StepFor(1.0);

    // A player card has died on the opponent's turn; the player refills from the holder.
    CardBattle* dead = battle_->listCardUserOnBoard.front().Get();
    // The card is taken off the board before it is destroyed, so the battle keeps no entry for it
    // and its slot is free. The step lets the destruction take effect.
    battle_->RemoveCardOnBoard(dead);
    platform::Destroy(&dead->gameObject());
    engine_.Step(kFrame);
    battle_->isTurnPlayer = false;
    battle_->battleState = EBattleState::ChooseCardGameplay;
    // The timer has already been started for earlier turns, so the new turn is recognised by the
    // list growing past this size.
    const size_t startsBefore = timer_.starts.size();

    CardBattle* holder = battle_->listCardUserOnHolder.front().Get();
    Tap(holder);
    EXPECT_TRUE(holder->isCardOnGround);
    // The dead card was the first on the board, and the refill lands in slot 0, the one it left,
    // not behind the other two.
    EXPECT_EQ(holder->transform().Parent(), userRealBoard_->GetPointCardSpawn(0));
    StepUntil([&] { return timer_.starts.size() > startsBefore; }, 10);
    // The refill happened on the opponent's turn and used up the last holder card, so the turn
    // passes to the player.
    EXPECT_EQ(timer_.starts.back().what, "player");
    EXPECT_TRUE(battle_->isTurnPlayer);
    EXPECT_EQ(battle_->GetPlayerBoardCards().size(), 3u);
}

TEST_F(ChooseCardBattleTest, PlayerPicksAttackerAndTargetByPressingOverTheBoardCards) {
    // With 500 health against attacks of 5 to 7 nobody dies, so the exchange cannot end in a
    // refill.
    SetDeck({Record("1", 5, 500), Record("2", 6, 500), Record("3", 7, 500)});
    manager_.enemies = {Record("11", 5, 500), Record("12", 6, 500), Record("13", 7, 500)};
    MakeBattleOnRealBoards();
    ChooseByTaps();
    StepFor(1.0);
    CardBattle* attacker = battle_->listCardUserOnBoard[1].Get();
    CardBattle* target = battle_->listCardEnemyOnBoard[2].Get();
    // The order matters: the first tap selects the attacker, and only then does a tap on an
    // opponent card name a target.
    Tap(attacker);
    EXPECT_TRUE(attacker->cardIsSelected);
    EXPECT_EQ(battle_->currentCardUser.Get(), attacker);
    Tap(target);
    EXPECT_EQ(battle_->battleState, EBattleState::Playing) << "the press on the opponent card starts the attack";
    EXPECT_TRUE(attacker->isCardOnAttacking);
    StepFor(3.0);
    EXPECT_LT(target->curentHp, target->BaseBattleData.Hp);
}

// Regression: with no battle row the opponent never attacks, so counter-attacks could empty the
// player's board on the player's own turns while cards waited in the holder; the player then had
// nothing to attack with and the turns went on for ever.
TEST_F(ChooseCardBattleTest, APlayerWhoseBoardEmptiesOnItsOwnTurnIsOfferedTheChoiceAgain) {
    // Three cards of 1 health each die from one counter, while the fourth can stand several. The
    // opponent's 5000 health lets it outlive every exchange, so the pointer to it below stays
    // valid.
    SetDeck({Record("1", 1, 1), Record("2", 1, 1), Record("3", 1, 1), Record("4", 50, 500)});
    manager_.enemies = {Record("11", 100, 5000)};
    manager_.defineWinLose = std::nullopt;
    MakeBattleOnRealBoards();
    ChooseByTaps();
    StepFor(1.0);
    CardBattle* enemy = battle_->listCardEnemyOnBoard.front().Get();
    for (int lost = 0; lost < 3; ++lost) {
        SCOPED_TRACE(lost);
        StepUntil([&] { return battle_->isTurnPlayer && battle_->battleState == EBattleState::Start; }, 20);
        Tap(battle_->listCardUserOnBoard.front().Get());
        Tap(enemy);
        // After the first two losses the turn passes to the opponent and has to be brought back.
        // After the third the board is empty and the choice must open instead, so waiting for the
        // opponent's turn here would run out.
        if (lost < 2) {
            StepUntil([&] { return !battle_->isTurnPlayer && battle_->battleState == EBattleState::Start; }, 20);
            battle_->CheckTimeFillCooldown();  // the opponent cannot attack: its time runs out
        }
    }
    StepUntil([&] { return battle_->battleState == EBattleState::ChooseCardGameplay; }, 20);
    EXPECT_TRUE(battle_->GetPlayerBoardCards().empty());
    CardBattle* last = battle_->listCardUserOnHolder.front().Get();
    StepFor(0.5);
    Tap(last);
    EXPECT_TRUE(last->isCardOnGround);
    // The board emptied on the player's own turn, so after the refill it is the opponent's turn.
    // Its time has to run out once more before the new card can attack.
    StepUntil([&] { return !battle_->isTurnPlayer && battle_->battleState == EBattleState::Start; }, 20);
    battle_->CheckTimeFillCooldown();
    StepUntil([&] { return battle_->isTurnPlayer && battle_->battleState == EBattleState::Start; }, 20);
    Tap(last);
    Tap(enemy);
    EXPECT_EQ(battle_->battleState, EBattleState::Playing) << "the new card fights";
}

}  // namespace
}  // namespace game_battle_test
