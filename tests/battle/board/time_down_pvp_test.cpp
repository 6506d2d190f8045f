// The turn timer on simulated time: countdown display, hand-over on the opponent's time-out only,
// restart and stop, and the turn indicators.
#include "battle/board/time_down_pvp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/game_battle_fixture.h"
#include "platform/time.h"

namespace game_battle_test {
namespace {

// Runs the real timer component against a battle that was built but not started, so no battle
// routine changes the turn while a countdown runs. The fixture's `timer_` fake stays linked to the
// battle, but these tests drive `timer` and read the result from `battle_->isTurnPlayer`.
class TimeDownPvpTest : public GameBattleTest {
protected:
    TimeDownPvpTest() {
        // The base constructor's scope closed with its body, so this constructor opens its own
        // before making more objects.
        platform::Engine::ConstructionScope scope(engine_);
        MakeBattle();
        platform::GameObject* root = platform::GameObject::Create("TimeDownPvp");
        timer = root->AddComponent<TimeDownPvp>();
        auto child = [root](const char* name) {
            platform::GameObject* o = platform::GameObject::Create(name);
            o->transform().SetParent(&root->transform());
            return o;
        };
        timer->_txtTimeFillCooldown = child("Text")->AddComponent<platform::ui::Text>();
        timer->_sprFill = child("Ring")->AddComponent<platform::render::WorldRenderer>();
        platform::GameObject* arrowPlayer = child("ArrowPlayer");
        arrowPlayer->AddComponent<platform::render::WorldRenderer>();
        timer->_sprArrowPlayer = arrowPlayer;
        platform::GameObject* arrowEnemy = child("ArrowEnemy");
        arrowEnemy->AddComponent<platform::render::WorldRenderer>();
        timer->_sprArrowEnemy = arrowEnemy;
        // Each side has two marks because the timer treats them differently: the indicator test
        // expects 0.588 alpha on mark 0 and 1.0 on mark 1 of the side to move.
        for (int i = 0; i < 2; ++i) {
            timer->_sprPlayerTurn.emplace_back(child("MarkPlayer")->AddComponent<platform::render::WorldRenderer>());
            timer->_sprEnemyTurn.emplace_back(child("MarkEnemy")->AddComponent<platform::render::WorldRenderer>());
        }
        timer->_sprFillPlayer = platform::ui::Sprite::Placeholder("ringPlayer");
        timer->_sprFillEnemy = platform::ui::Sprite::Placeholder("ringEnemy");
        // The hand-over is seen through this link: a time-out changes the turn flag of this
        // battle.
        timer->gameBattle = battle_;
    }

    // Reads the angle from the material being drawn, so the checks cover what reaches the ring.
    // The value is in degrees over ten seconds: 2.5 s gives 2.5 / 10 * 360 = 90.
    float Arc() const { return timer->_sprFill->DrawnMaterial()->GetFloat(TimeDownPvp::kArcProperty); }
    std::string Seconds() const { return timer->_txtTimeFillCooldown->GetText(); }
    platform::render::WorldRenderer* Arrow(bool player) const {
        return (player ? timer->_sprArrowPlayer : timer->_sprArrowEnemy)->GetComponent<platform::render::WorldRenderer>();
    }

    TimeDownPvp* timer = nullptr;
};

TEST_F(TimeDownPvpTest, OnlyTheOpponentsTimeOutPassesTheTurn) {
    struct Case {
        bool isPlayer;
        bool passes;
    };
    // The opponent's case comes first and flips the flag to the player, so each pass sets
    // `isTurnPlayer` afresh before starting its countdown.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.isPlayer ? "player's time" : "opponent's time");
        battle_->isTurnPlayer = c.isPlayer;
        const bool before = battle_->isTurnPlayer;
        timer->FillTimeCooldown(c.isPlayer);
        StepFor(2.5);
        // 7.5 s are left, and the text shows whole seconds rounded down. The arc moves smoothly,
        // so it is compared within one degree, a little under three frames.
        EXPECT_EQ(Seconds(), "7");
        EXPECT_NEAR(Arc(), 90.0f, 1.0f);
        // Brings the total to 9.5 s, still inside the ten; the next 0.6 s carries it to 10.1 s,
        // just past the end.
        StepFor(7.0);
        EXPECT_EQ(battle_->isTurnPlayer, before) << "before the end";
        StepFor(0.6);
        EXPECT_EQ(Seconds(), "0");
        EXPECT_NEAR(Arc(), 360.0f, 1e-3f);
        EXPECT_EQ(battle_->isTurnPlayer, c.passes ? !before : before);
    }
}

TEST_F(TimeDownPvpTest, RestartBeginsAgainFromTenAndStopKeepsTheArc) {
    battle_->isTurnPlayer = false;
    timer->FillTimeCooldown(false);
    StepFor(4.0);
    timer->FillTimeCooldown(false);
    // Checked with no step in between: a restart must clear the arc at once, not on the next
    // frame.
    EXPECT_EQ(Arc(), 0.0f);
    StepFor(3.0);
    EXPECT_EQ(Seconds(), "7");
    timer->HideFillTimeCooldown();
    const float arc = Arc();
    EXPECT_NEAR(arc, 108.0f, 1.0f);
    // Longer than a whole countdown, so one that was merely hidden and still running would have
    // passed the turn by now.
    StepFor(12.0);
    EXPECT_EQ(Arc(), arc);
    EXPECT_FALSE(battle_->isTurnPlayer) << "a stopped countdown hands nothing over";

    // Time scale 0 (the pause) holds the countdown.
    timer->FillTimeCooldown(false);
    platform::Time::SetTimeScale(0.0f);
    // Twenty seconds are stepped, twice the countdown, but they add nothing to scaled time. After
    // the scale returns to 1 the full ten seconds are still needed, hence the 10.1 s below.
    StepFor(20.0);
    EXPECT_FALSE(battle_->isTurnPlayer);
    platform::Time::SetTimeScale(1.0f);
    StepFor(10.1);
    EXPECT_TRUE(battle_->isTurnPlayer);
}

TEST_F(TimeDownPvpTest, IndicatorsFollowTheSideWhoseTurnItIs) {
    timer->FillTimeCooldown(true);
    // Long enough for the marks to reach the alphas expected below.
    StepFor(0.3);
    // On the player's own turn the number and the ring are hidden, yet the countdown still writes
    // to them: the first test reads "7" and 90 degrees in this same case.
    EXPECT_FALSE(timer->_txtTimeFillCooldown->gameObject().ActiveSelf());
    EXPECT_FALSE(timer->_sprFill->gameObject().ActiveSelf());
    EXPECT_TRUE(timer->_sprArrowPlayer->ActiveSelf());
    EXPECT_FALSE(timer->_sprArrowEnemy->ActiveSelf());
    EXPECT_EQ(timer->_sprFill->sprite, timer->_sprFillPlayer);
    // Blue tells the two text colours apart: 1.0 for the player, 0.25 for the opponent.
    EXPECT_NEAR(timer->_txtTimeFillCooldown->GetColor().b, 1.0f, 1e-6f);
    EXPECT_NEAR(timer->_sprPlayerTurn[0]->Alpha(), 0.588f, 1e-4f);
    EXPECT_NEAR(timer->_sprPlayerTurn[1]->Alpha(), 1.0f, 1e-4f);
    EXPECT_NEAR(timer->_sprEnemyTurn[0]->Alpha(), 0.0f, 1e-4f);
    EXPECT_NEAR(timer->_sprEnemyTurn[1]->Alpha(), 0.0f, 1e-4f);

    timer->FillTimeCooldown(false);
    StepFor(0.3);
    EXPECT_FALSE(timer->_sprArrowPlayer->ActiveSelf());
    EXPECT_TRUE(timer->_sprArrowEnemy->ActiveSelf());
    EXPECT_EQ(timer->_sprFill->sprite, timer->_sprFillEnemy);
    EXPECT_NEAR(timer->_txtTimeFillCooldown->GetColor().b, 0.25f, 1e-6f);
    EXPECT_NEAR(timer->_sprEnemyTurn[0]->Alpha(), 0.588f, 1e-4f);
    EXPECT_NEAR(timer->_sprPlayerTurn[1]->Alpha(), 0.0f, 1e-4f);
}

TEST_F(TimeDownPvpTest, ArrowBlinkRestartedMidwayEndsAtFullAlpha) {
    timer->FillTimeCooldown(true);
    StepFor(0.25);  // halfway down to 0.3
    EXPECT_LT(Arrow(true)->Alpha(), 0.9f);
    // Restarts while the arrow is partly faded. A blink that took the current alpha as its resting
    // value would end dimmed, so the check after 10.5 s, past the whole countdown, expects full
    // alpha.
    timer->FillTimeCooldown(true);
    StepFor(10.5);
    EXPECT_NEAR(Arrow(true)->Alpha(), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace game_battle_test
