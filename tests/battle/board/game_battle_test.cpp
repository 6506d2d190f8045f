#include "battle/board/game_battle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/game_battle_fixture.h"
#include "platform/capturing_log_sink.h"

namespace game_battle_test {
namespace {

// A card that has been destroyed keeps its place as "<gone>", so the length and the positions
// still compare.
std::vector<std::string> Names(const std::vector<GameBattle::CardRef>& list) {
    std::vector<std::string> out;
    for (const auto& card : list) out.push_back(card ? card->CardName : "<gone>");
    return out;
}

// Counts how often a side's turn timer was started, which is how the tests see a double hand-over:
// the battle's own fields look the same after one start or two.
int CountStarts(const FakeTimer& timer, const std::string& side) {
    return static_cast<int>(std::count_if(timer.starts.begin(), timer.starts.end(),
                                          [&](const Heard& h) { return h.what == side; }));
}

// Compares each axis within 0.001, since positions reached by tweens and float sums need not match
// to the last bit.
bool Near(platform::Vector3 a, platform::Vector3 b) {
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f && std::fabs(a.z - b.z) < 1e-3f;
}

// The player picks attacker and target by tapping, as on the device.
void TapAttack(CardBattle* attacker, CardBattle* target) {
    // The attacker has to be tapped first, and the tests call this only once the player's turn is
    // in Start.
    attacker->OnTap();
    target->OnTap();
}

TEST_F(GameBattleTest, ThreeCardDeckFromSetUpToTheFirstPlayerTurn) {
    SetDeck({Record("1", 5, 50), Record("2", 6, 50), Record("3", 7, 50)});
    manager_.enemies = {Record("11", 5, 50), Record("12", 6, 50), Record("13", 7, 50)};
    MakeBattle();
    battle_->Init();
    // Init itself poses the camera, exactly once, and stops the timer; no frame has been stepped
    // yet.
    EXPECT_EQ(camera_.poses, 1);
    EXPECT_GE(timer_.stops, 1);

    // Only the opponent's stack is waited for, yet the player's is read next, so the player's
    // three cards must be dealt by then.
    StepUntil([&] { return battle_->listCardEnemyOnHolder.size() == 3; }, 5);
    // Stacked 0.068 higher each.
    for (size_t i = 0; i < 3; ++i) {
        // Expected heights are 0.2, 0.268 and 0.336.
        EXPECT_NEAR(battle_->listCardUserOnHolder[i]->transform().LocalPosition().y, 0.2f + 0.068f * i, 1e-4f) << i;
    }
    // Taken as names now, because the holder list empties as the cards move to the board.
    const std::vector<std::string> shuffled = Names(battle_->listCardEnemyOnHolder);

    StepUntil([&] { return battle_->battleState == EBattleState::ChooseCardInit; }, 5);
    ASSERT_EQ(hud_->prompts, std::vector<bool>{true});
    // A tapped card leaves the holder, so front() is a new card each time.
    for (int i = 0; i < 3; ++i) TapInitial(battle_->listCardUserOnHolder.front().Get());
    EXPECT_TRUE(battle_->listCardUserOnHolder.empty());
    EXPECT_EQ(battle_->listCardUserOnBoard.size(), 3u);

    StepUntil([&] { return !timer_.starts.empty(); }, 20);
    // The opponent's cards come onto the board last-of-holder first.
    EXPECT_EQ(Names(battle_->listCardEnemyOnBoard), std::vector<std::string>(shuffled.rbegin(), shuffled.rend()));
    // The player's banner, then the battle-start banner 1.25 s later, then the player's timer.
    ASSERT_EQ(hud_->banners.size(), 2u);
    EXPECT_EQ(hud_->banners[0].what, "banner 1 1.000000");
    EXPECT_EQ(hud_->banners[1].what, "banner 0 1.000000");
    // Both gaps may be off by 0.02 s, because things happen on whole frames.
    EXPECT_NEAR(hud_->banners[1].at - hud_->banners[0].at, 1.25, 0.02);
    EXPECT_NEAR(timer_.starts[0].at - hud_->banners[1].at, 1.25, 0.02);
    EXPECT_EQ(timer_.starts[0].what, "player");
    EXPECT_EQ(battle_->battleState, EBattleState::Start);
    EXPECT_TRUE(battle_->isTurnPlayer);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(battle_->listCardUserOnBoard[i]->isCardOnGround);
}

TEST_F(GameBattleTest, SixCardDeckSpreadsOverSixPlacesAndLeavesThreeInTheHolderRow) {
    SetDeck({Record("1", 5, 50), Record("2", 6, 50), Record("3", 7, 50), Record("4", 8, 50), Record("5", 9, 50),
             Record("6", 4, 50)});
    manager_.enemies = {Record("11", 5, 50), Record("12", 6, 50), Record("13", 7, 50)};
    MakeBattle();
    battle_->Init();
    StepUntil([&] { return battle_->battleState == EBattleState::ChooseCardInit; }, 10);
    StepFor(0.5);  // the spread tweens end
    // All six places are checked before the first tap, since placing a card makes the rest move to
    // the holder row.
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(Near(battle_->listCardUserOnHolder[i]->transform().LocalPosition(),
                         battle_->positionInitCardUserSpawns[i]))
            << i;
    }
    for (int i = 0; i < 3; ++i) TapInitial(battle_->listCardUserOnHolder.front().Get());
    StepFor(1.0);
    ASSERT_EQ(battle_->listCardUserOnHolder.size(), 3u);
    // The three cards left over fan out: 6 degrees one way, upright, 6 degrees the other.
    const float lean[] = {6, 0, -6};
    for (size_t i = 0; i < 3; ++i) {
        CardBattle* card = battle_->listCardUserOnHolder[i].Get();
        EXPECT_TRUE(Near(card->transform().LocalPosition(), battle_->listPosCardHolder[i])) << i;
        const platform::Quaternion want = platform::Quaternion::Euler(platform::Vector3(90, 0, lean[i]));
        // A quaternion and its negative are the same rotation, hence the absolute value. Above
        // 0.9999 means less than about 1.6 degrees off; a card without its 6 degree lean would
        // give about 0.9986 and fail.
        EXPECT_GT(std::fabs(platform::Quaternion::Dot(card->transform().LocalRotation(), want)), 0.9999f) << i;
        EXPECT_TRUE(card->isCardChoose) << i;
    }
}

TEST_F(GameBattleTest, FourthTapOfTheInitialChoicePlacesNothing) {
    SetDeck({Record("1", 5, 50), Record("2", 6, 50), Record("3", 7, 50), Record("4", 8, 50)});
    manager_.enemies = {Record("11", 5, 50)};
    MakeBattle();
    battle_->Init();
    StepUntil([&] { return battle_->battleState == EBattleState::ChooseCardInit; }, 10);
    for (int i = 0; i < 3; ++i) TapInitial(battle_->listCardUserOnHolder.front().Get());
    CardBattle* fourth = battle_->listCardUserOnHolder.front().Get();
    // Starts as true so that a completion that is never called fails the test as well.
    bool reported = true;
    // Raises the count from 3 to 4 by hand before the routine runs. The refused placement does not
    // take it back, as the 4 below shows.
    battle_->SetCountChooseCard(battle_->CountChooseCard() + 1);
    battle_->StartRoutine(battle_->FillCardGoToBoardUser(fourth, [&](bool moved) { reported = moved; }, {}));
    EXPECT_EQ(battle_->CountChooseCard(), 4);
    EXPECT_EQ(battle_->listCardUserOnBoard.size(), 3u);
    EXPECT_FALSE(fourth->isCardOnGround);
    StepFor(1.0);
    EXPECT_FALSE(reported);  // the completion still reports, with false
}

TEST_F(GameBattleTest, CardWhoseObjectFailsToLoadIsLeftOut) {
    // Set before the battle is made, so the failure meets the card while the deck is being dealt.
    FailCardNumber(2);
    SetDeck({Record("1", 5, 50), Record("2", 6, 50), Record("3", 7, 50), Record("4", 8, 50)});
    manager_.enemies = {Record("11", 5, 50)};
    MakeBattle();
    battle_->Init();
    StepUntil([&] { return battle_->battleState == EBattleState::ChooseCardInit; }, 10);
    // The cards after the gap move up and keep their deck order, and dealing goes on to the choice
    // and to the opponent's deck.
    EXPECT_EQ(Names(battle_->listCardUserOnHolder), (std::vector<std::string>{"card1", "card3", "card4"}));
    EXPECT_EQ(battle_->listCardEnemyOnHolder.size(), 1u);
}

TEST_F(GameBattleTest, ExchangeWithBothAliveHandsOverOnceAndOpponentPicksHighestAtkAndLastTarget) {
    // With 500 health against attacks of at most 9 nobody dies, so both boards stay full and no
    // turn is changed by a death.
    SetDeck({Record("1", 1, 500), Record("2", 1, 500), Record("3", 1, 500)});
    manager_.enemies = {Record("11", 9, 500), Record("12", 9, 500), Record("13", 5, 500)};
    // With row value 0 the opponent picks by fixed rules, which can be predicted here; with 1 it
    // aims at random, as the seeded test at the end uses.
    manager_.defineWinLose = 0;
    MakeBattle();
    StartToPlayerTurn();
    const int64_t serial = battle_->TurnSerial();

    TapAttack(battle_->listCardUserOnBoard[0].Get(), battle_->listCardEnemyOnBoard[0].Get());
    engine_.Step(kFrame);
    EXPECT_EQ(battle_->battleState, EBattleState::Playing);
    // The turn flag alone is not enough: None is the state between two turns, so the wait goes on
    // until the battle has left it.
    StepUntil([&] { return !battle_->isTurnPlayer && battle_->battleState != EBattleState::None; }, 10);
    // Both cards ended their turn and the refill ran twice: still one hand-over.
    StepFor(0.05);
    EXPECT_EQ(CountStarts(timer_, "enemy"), 1);
    EXPECT_EQ(battle_->TurnSerial(), serial + 1);
    EXPECT_EQ(hud_->banners.back().what, "banner 2 0.250000");

    // The opponent's attacker: the highest Atk, the first placed of the two 9s; its target: the
    // last card of the player's board list.
    CardBattle* expectedAttacker = nullptr;
    // Looked up on the board and not by a fixed index, because the opponent's deck is shuffled.
    // Stopping at the first 9 gives the tie to the card placed earlier.
    for (const auto& card : battle_->listCardEnemyOnBoard) {
        if (card->Atk == 9) {
            expectedAttacker = card.Get();
            break;
        }
    }
    StepUntil([&] { return battle_->battleState == EBattleState::Playing; }, 2);
    EXPECT_EQ(battle_->currentCardEnemy.Get(), expectedAttacker);
    EXPECT_EQ(battle_->currentCardUser.Get(), battle_->listCardUserOnBoard.back().Get());

    // Back to the player: the player's banner shows again once; later hand-overs show none.
    StepUntil([&] { return battle_->isTurnPlayer && battle_->battleState == EBattleState::Start; }, 10);
    EXPECT_EQ(hud_->banners.back().what, "banner 1 0.250000");
    const size_t banners = hud_->banners.size();
    TapAttack(battle_->listCardUserOnBoard[1].Get(), battle_->listCardEnemyOnBoard[1].Get());
    StepUntil([&] { return !battle_->isTurnPlayer && battle_->battleState == EBattleState::Playing; }, 10);
    // The count is unchanged although the opponent's second turn has begun, which the timer's
    // second "enemy" start confirms.
    EXPECT_EQ(hud_->banners.size(), banners);
    EXPECT_EQ(CountStarts(timer_, "enemy"), 2);
}

TEST_F(GameBattleTest, OpponentThatCannotAttackPassesByTheTimeOut) {
    // Two ways to have no attack: no row to choose by, or a row but no card with attack above 0.
    // Both must wait for the time-out instead of getting stuck.
    struct Case {
        const char* label;
        std::optional<int32_t> row;
        int32_t enemyAtk;
    } cases[] = {{"no battle row", std::nullopt, 5}, {"only attack 0", 0, 0}};
    // The cases share one battle each; run them in turn on the fixture engine.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        manager_ = FakeManager();
        timer_ = FakeTimer();
        SetDeck({Record("1", 1, 500), Record("2", 1, 500), Record("3", 1, 500)});
        manager_.enemies = {Record("11", c.enemyAtk, 500), Record("12", c.enemyAtk, 500), Record("13", c.enemyAtk, 500)};
        MakeBattle();
        StartToPlayerTurn();
        // Set only after the battle has started, so the start is the same in both cases and the
        // row matters just for the opponent's choice.
        manager_.defineWinLose = c.row;
        TapAttack(battle_->listCardUserOnBoard[0].Get(), battle_->listCardEnemyOnBoard[0].Get());
        StepUntil([&] { return !battle_->isTurnPlayer && battle_->battleState == EBattleState::Start; }, 10);
        {
            platform::CapturingLogSink log;
            // Well past the delay of the opponent's attack, which comes within 2 s when it can
            // attack.
            StepFor(3.0);
            // The error must appear exactly when the row is missing. With attack 0 the opponent
            // passes without logging it.
            EXPECT_EQ(log.Contains(platform::LogLevel::Error, "Config đang bị null!"), !c.row.has_value());
        }
        EXPECT_EQ(battle_->battleState, EBattleState::Start);  // it never attacks
        // The test plays the timer's part. The turn is closed at once, with None, and the player's
        // turn opens a moment later.
        battle_->CheckTimeFillCooldown();                      // its 10 s ran out
        EXPECT_EQ(battle_->battleState, EBattleState::None);
        StepUntil([&] { return battle_->isTurnPlayer && battle_->battleState == EBattleState::Start; }, 2);
        EXPECT_EQ(timer_.starts.back().what, "player");
        // The old battle goes, and one frame passes to carry that out, before the next case makes
        // its own.
        platform::Destroy(&battle_->gameObject());
        engine_.Step(kFrame);
    }
}

TEST_F(GameBattleTest, LastOpponentCardKilledWinsWithJingleThenResult) {
    SetDeck({Record("1", 100, 500), Record("2", 100, 500), Record("3", 100, 500)});
    manager_.enemies = {Record("11", 1, 1)};
    MakeBattle();
    DataManager* data = DataManager::Instance();
    // The counters live in the shared DataManager, so the test compares with their values before
    // the battle and not with 0.
    const int32_t plays = data->CountPlayMiniGame();
    const int32_t ends = data->CountPlayMiniGameEnd();
    StartToPlayerTurn();
    TapAttack(battle_->listCardUserOnBoard[0].Get(), battle_->listCardEnemyOnBoard[0].Get());
    // Attack 100 against 1 health, with no card left in the holder: one blow empties the
    // opponent's side.
    StepUntil([&] { return battle_->battleState == EBattleState::Win; }, 10);
    const double wonAt = RealNow();
    StepFor(1.0);
    EXPECT_EQ(manager_.wins, 1);
    EXPECT_EQ(manager_.losses, 0);
    // The state turns to Win first and the manager hears of it half a second later, so code that
    // runs in between sees a finished battle without a reported result.
    EXPECT_NEAR(manager_.resultAt - wonAt, 0.5, 0.02);
    EXPECT_EQ(data->CountPlayMiniGame(), plays + 1);
    EXPECT_EQ(data->CountPlayMiniGameEnd(), ends + 1);
    EXPECT_EQ(CountStarts(timer_, "enemy"), 0);  // no hand-over after the end
}

TEST_F(GameBattleTest, PlayerWithoutCardsLeftLoses) {
    SetDeck({Record("1", 1, 1), Record("2", 1, 1), Record("3", 1, 1)});
    // The lone opponent kills with each blow and cannot fall: its 10000 health is far more than
    // three cards with attack 1 can take away.
    manager_.enemies = {Record("11", 100, 10000)};
    MakeBattle();
    StartToPlayerTurn();
    // Plays the player's turns until the last card has gone; the 60 s of stepped time keep a
    // battle that hangs from looping for ever.
    for (double t = 0; t < 60 && battle_->battleState != EBattleState::Lose; t += kFrame) {
        // A set currentCardUser means that a choice is already under way, so the cards are not
        // tapped again.
        if (battle_->isTurnPlayer && battle_->battleState == EBattleState::Start && !battle_->currentCardUser &&
            !battle_->listCardUserOnBoard.empty()) {
            TapAttack(battle_->listCardUserOnBoard[0].Get(), battle_->listCardEnemyOnBoard[0].Get());
        }
        engine_.Step(kFrame);
    }
    ASSERT_EQ(battle_->battleState, EBattleState::Lose);
    StepFor(1.0);
    EXPECT_EQ(manager_.losses, 1);
    EXPECT_EQ(manager_.wins, 0);
}

// An Ultimate card refilled on the opponent's turn holds its refill 3.5 s; by then the turn has
// passed to the player, and the late refill must not hand it back to the opponent.
TEST_F(GameBattleTest, LateUltimateRefillDoesNotHandThePlayersTurnBack) {
    SetDeck({Record("1", 50, 5000), Record("2", 50, 5000), Record("3", 50, 5000)});
    manager_.enemies.clear();
    // Five cards with 1 health each: three go to the board and two wait in the holder. Any blow or
    // counter of 50 kills one and sets off a refill.
    for (int i = 0; i < 5; ++i) manager_.enemies.push_back(Record(std::to_string(11 + i), 1, 1, ECardRarity::Ultimate));
    MakeBattle();
    StartToPlayerTurn();
    ASSERT_EQ(battle_->listCardEnemyOnHolder.size(), 2u);

    // The player kills one: one refill, then the opponent's turn.
    TapAttack(battle_->listCardUserOnBoard[0].Get(), battle_->listCardEnemyOnBoard[0].Get());
    StepUntil([&] { return !battle_->isTurnPlayer && battle_->battleState == EBattleState::Playing; }, 15);
    ASSERT_EQ(battle_->listCardEnemyOnHolder.size(), 1u);
    // The opponent's attacker dies from the counter: the player gets the turn while the last
    // Ultimate card is still showing up.
    StepUntil([&] { return battle_->isTurnPlayer && battle_->battleState == EBattleState::Start; }, 10);
    // Both values are read while the last refill is still on its hold, so a change afterwards can
    // come only from that refill finishing.
    const int enemyStarts = CountStarts(timer_, "enemy");
    const int64_t serial = battle_->TurnSerial();
    // Longer than the 3.5 s hold. The empty holder checked next shows that the refill really ran,
    // so the unchanged turn means something.
    StepFor(6.0);
    EXPECT_TRUE(battle_->listCardEnemyOnHolder.empty());
    EXPECT_TRUE(battle_->isTurnPlayer);
    EXPECT_EQ(battle_->battleState, EBattleState::Start);
    EXPECT_EQ(battle_->TurnSerial(), serial);
    EXPECT_EQ(CountStarts(timer_, "enemy"), enemyStarts);
}

// Two placements during play that each see the board full both run the player-side check; the
// turn still starts once.
TEST_F(GameBattleTest, RepeatedPlayerSideCheckStartsThePlayersTurnOnce) {
    SetDeck({Record("1", 1, 500), Record("2", 1, 500), Record("3", 1, 500)});
    manager_.enemies = {Record("11", 1, 500)};
    MakeBattle();
    StartToPlayerTurn();
    // Puts the battle by hand into a placement during play on the opponent's side, the moment at
    // which the check should pass the turn to the player.
    battle_->isTurnPlayer = false;
    battle_->battleState = EBattleState::ChooseCardGameplay;
    const int64_t serial = battle_->TurnSerial();
    const int playerStarts = CountStarts(timer_, "player");
    battle_->CheckTurnUser();
    // No frame lies between the two calls, so the second comes before the first one's turn has
    // opened. The serial must still rise by one, not two.
    battle_->CheckTurnUser();
    StepFor(2.0);
    EXPECT_EQ(battle_->TurnSerial(), serial + 1);
    EXPECT_EQ(CountStarts(timer_, "player"), playerStarts + 1);
    EXPECT_TRUE(battle_->isTurnPlayer);
}

TEST_F(GameBattleTest, FirstBattleTutorialRunsOnceOverTheStrongestCards) {
    // The last two cards tie at Atk 8. The hand must point to index 1, the earlier of them.
    SetDeck({Record("1", 3, 500), Record("2", 8, 500), Record("3", 8, 500)});
    manager_.enemies = {Record("11", 1, 500), Record("12", 7, 500), Record("13", 2, 500)};
    FakeHand hand;
    MakeBattle();
    // Has to be set before the start, because the tutorial shows itself as the first player turn
    // begins.
    battle_->TutSelectCard = &hand;
    StartToPlayerTurn();
    EXPECT_EQ(counter_.value, 1);
    ASSERT_EQ(hand.calls, (std::vector<std::string>{"show", "message 0", "init"}));
    EXPECT_EQ(hand.position, battle_->listCardUserOnBoard[1]->transform().Position());
    hand.tap();
    EXPECT_EQ(hand.calls.back(), "init");
    // Each stage writes its message before it places the hand with "init", so the new message is
    // the last call but one.
    EXPECT_EQ(hand.calls[hand.calls.size() - 2], "message 1");
    // Asked from the battle, since the opponent's cards are shuffled and their places are not
    // known in advance.
    EXPECT_EQ(hand.position, battle_->GetCardMinMaxCard(true, true)->transform().Position());
    hand.tap();
    EXPECT_EQ(hand.calls.back(), "hide");

    hand.calls.clear();
    battle_->OnShowTut();  // counter above 0: never again
    EXPECT_TRUE(hand.calls.empty());
    EXPECT_EQ(counter_.value, 1);

    // Back to 0, so the tutorial counts as not yet shown and only the missing hand is tested.
    counter_.value = 0;
    battle_->TutSelectCard = nullptr;
    battle_->OnShowTut();  // no hand: the counter is raised all the same
    EXPECT_EQ(counter_.value, 1);
}

TEST_F(GameBattleTest, DestroyedReleasesTheBattleAfterOneSecondOfGameTime) {
    MakeBattle();
    // Watches the object through a Ref, which turns false once the object is destroyed.
    platform::Ref<platform::GameObject> object(&battle_->gameObject());
    battle_->Destroyed();
    // Game time stands still for 2 s that would be more than enough, and the object stays. It goes
    // only after 1.1 s with the scale back at 1, so the delay counts game time.
    engine_.Time().SetTimeScale(0.0f);
    StepFor(2.0);
    EXPECT_TRUE(object);
    engine_.Time().SetTimeScale(1.0f);
    StepFor(1.1);
    EXPECT_FALSE(object);
}

// Regression: a 3-card deck whose second card failed to load waited for a third tap for ever.
TEST_F(GameBattleTest, InitialChoiceEndsAtTheCardsMadeWhenFewerThanThree) {
    FailCardNumber(2);
    SetDeck({Record("1", 5, 50), Record("2", 6, 50), Record("3", 7, 50)});
    manager_.enemies = {Record("11", 5, 50), Record("12", 5, 50)};
    MakeBattle();
    battle_->Init();
    StepUntil([&] { return battle_->battleState == EBattleState::ChooseCardInit; }, 10);
    // The number of taps asked for is the smaller of three and the cards made: of three cards one
    // failed, so 2.
    EXPECT_EQ(battle_->InitialChoiceCount(), 2);
    TapInitial(battle_->listCardUserOnHolder.front().Get());
    TapInitial(battle_->listCardUserOnHolder.front().Get());
    StepUntil([&] { return battle_->battleState == EBattleState::Start && !timer_.starts.empty(); }, 20);
    EXPECT_EQ(battle_->GetPlayerBoardCards().size(), 2u);
}

TEST_F(GameBattleTest, AnOpponentDeckThatCameOutEmptyEndsTheBattleAtOnceAsAWin) {
    SetDeck({Record("1", 5, 50), Record("2", 6, 50), Record("3", 7, 50)});
    manager_.enemies.clear();  // no battle row matched, or every card failed to load
    MakeBattle();
    battle_->Init();
    // Init is enough here: the player never gets to choose, because the battle is decided before a
    // turn opens.
    StepUntil([&] { return battle_->battleState == EBattleState::Win; }, 10);
    StepFor(1.0);
    EXPECT_EQ(manager_.wins, 1);
    EXPECT_TRUE(timer_.starts.empty()) << "no turn was ever opened";
}

// Regression: the opponent's time-out after a win reported a second win.
TEST_F(GameBattleTest, OnceDecidedLaterTimeOutsChecksAndTapsDoNothing) {
    SetDeck({Record("1", 100, 500), Record("2", 100, 500), Record("3", 100, 500)});
    manager_.enemies = {Record("11", 1, 1)};
    MakeBattle();
    StartToPlayerTurn();
    TapAttack(battle_->listCardUserOnBoard[0].Get(), battle_->listCardEnemyOnBoard[0].Get());
    StepUntil([&] { return battle_->battleState == EBattleState::Win; }, 10);
    // The win is not yet reported at this point; that comes 0.5 s later. Turning the flag to the
    // opponent sends the time-out down the branch that would look at the opponent's empty side
    // again.
    battle_->isTurnPlayer = false;
    battle_->CheckTimeFillCooldown();  // a time-out that was still on its way
    battle_->CheckTurnUser();
    // Three is the count that would complete an initial choice, so a decided battle must ignore it
    // rather than open a turn.
    battle_->SetCountChooseCard(3);
    battle_->EndTurnD(battle_->listCardUserOnBoard[0].Get(), true);
    battle_->EndGame();  // also a developer's end
    // Leaves room for the one true report and for a false second one, so wins == 1 shows both that
    // it came and that nothing was added.
    StepFor(2.0);
    EXPECT_EQ(battle_->battleState, EBattleState::Win);
    EXPECT_EQ(manager_.wins, 1);
    EXPECT_EQ(manager_.losses, 0);
}

// Regression: a surrender right as the last opponent card fell was turned into a win by the
// refill's empty-opponent check.
TEST_F(GameBattleTest, SurrenderIsFinalStopsTheTimerAndCancelsThePendingCalls) {
    SetDeck({Record("1", 100, 500), Record("2", 100, 500), Record("3", 100, 500)});
    manager_.enemies = {Record("11", 1, 1)};
    MakeBattle();
    StartToPlayerTurn();
    TapAttack(battle_->listCardUserOnBoard[0].Get(), battle_->listCardEnemyOnBoard[0].Get());
    // Stops in the narrow moment in which the opponent has no cards but the state is not yet Win.
    // Waiting for the state instead would miss it.
    StepUntil([&] { return battle_->listCardEnemyOnBoard.empty(); }, 10);  // dead, the check not yet run
    const int stops = timer_.stops;
    battle_->Surrender();
    EXPECT_EQ(battle_->battleState, EBattleState::Lose);
    EXPECT_GT(timer_.stops, stops);
    // No delayed call may be left, or the check that was due would still find an empty opponent
    // and overwrite Lose.
    EXPECT_FALSE(battle_->IsInvoking());
    StepFor(3.0);
    EXPECT_EQ(battle_->battleState, EBattleState::Lose);
    EXPECT_EQ(manager_.wins, 0);
    EXPECT_EQ(manager_.losses, 0) << "the battle manager reports a surrender itself";
}

TEST_F(GameBattleTest, SurrenderDuringTheOpponentsDelayedAttackStopsIt) {
    SetDeck({Record("1", 1, 500), Record("2", 1, 500), Record("3", 1, 500)});
    manager_.enemies = {Record("11", 5, 500), Record("12", 5, 500), Record("13", 5, 500)};
    MakeBattle();
    StartToPlayerTurn();
    TapAttack(battle_->listCardUserOnBoard[0].Get(), battle_->listCardEnemyOnBoard[0].Get());
    // The opponent has chosen its attacker and target, but the blow is still waiting for its
    // delay.
    StepUntil([&] { return !battle_->isTurnPlayer && battle_->battleState == EBattleState::Playing; }, 20);
    int hp = 0;
    // The sum over all cards shows a hit on any of them. It is taken after the player's own
    // exchange, so what that cost is already in it.
    for (const auto& card : battle_->listCardUserOnBoard) hp += card->curentHp;
    battle_->Surrender();
    StepFor(3.0);
    int after = 0;
    for (const auto& card : battle_->listCardUserOnBoard) after += card->curentHp;
    EXPECT_EQ(after, hp) << "the waiting attack never came";
}

TEST_F(GameBattleTest, CardsThatArriveAfterTheirBattleHasGoneAreReleased) {
    SetDeck({Record("1", 5, 50), Record("2", 6, 50), Record("3", 7, 50)});
    manager_.enemies = {Record("11", 5, 50)};
    MakeBattle();
    battle_->Init();  // the first card is on its way
    // Destroyed before a single frame has passed, so the card asked for by Init arrives with no
    // battle to take it.
    platform::Destroy(&battle_->gameObject());
    StepFor(1.0);
    EXPECT_TRUE(engine_.FindObjectsOfType<CardBattle>(true).empty());
}

TEST_F(GameBattleTest, RulesAndLooksDrawFromSeparateSeededStreams) {
    // Plays one whole battle and returns the names of the opponent's first four targets. With 5000
    // health and attacks of at most 3 nobody dies, so it has the same three cards to choose from
    // each time.
    auto opponentTargets = [&](bool drawLooks) {
        SetDeck({Record("1", 1, 5000), Record("2", 1, 5000), Record("3", 1, 5000)});
        manager_ = FakeManager();
        manager_.defineWinLose = 1;  // the opponent aims at random
        manager_.enemies = {Record("11", 1, 5000), Record("12", 2, 5000), Record("13", 3, 5000)};
        MakeBattle();
        // Seeded before the cards are dealt, so the shuffle repeats as well as the choice of
        // targets.
        battle_->SeedRandom(99);
        StartToPlayerTurn();
        std::vector<std::string> targets;
        for (int turn = 0; turn < 4; ++turn) {
            StepUntil([&] { return battle_->isTurnPlayer && battle_->battleState == EBattleState::Start; }, 30);
            // One extra draw per turn from the cosmetic stream. If rules and looks shared a
            // stream, this would shift the later draws and could change the targets.
            if (drawLooks) battle_->CosmeticRandom().Value();
            TapAttack(battle_->listCardUserOnBoard[0].Get(), battle_->listCardEnemyOnBoard[0].Get());
            // currentCardUser is the card the opponent attacks, so its name can be read as soon as
            // it is set in the opponent's turn.
            StepUntil([&] { return !battle_->isTurnPlayer && battle_->currentCardUser; }, 30);
            targets.push_back(battle_->currentCardUser->CardName);
        }
        // Clears the first battle away, so that the second run starts alone on the engine.
        platform::Destroy(&battle_->gameObject());
        engine_.Step(kFrame);
        return targets;
    };
    EXPECT_EQ(opponentTargets(false), opponentTargets(true)) << "an extra look never changes a rule";
}

}  // namespace
}  // namespace game_battle_test
