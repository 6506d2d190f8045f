// The cube sample on the state-machine base, keys pressed through the engine's input state and
// physics stepped by the frame driver: wait, chase, attack and back; P pausing; E dropping the
// state; the attack's wait restarting.
#include "framework/patterns/cube_fsm.h"

#include <gtest/gtest.h>

#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/transform.h"

namespace {

using platform::Color;
using platform::KeyCode;

// Members are built in declaration order, so the engine and the log sink exist before CreateSample
// makes the cube, and both outlive every use of the raw pointer.
class CubeFsmTest : public ::testing::Test {
protected:
    void Step() { engine.Step(1.0 / 60); }
    // A key goes down for one frame and comes up on the next.
    void Tap(KeyCode key) {
        // A tap costs two frames, one with the key down and one after its release, so two taps of
        // the same key count as separate presses.
        platform::Input::State().PressKey(key);
        Step();
        platform::Input::State().ReleaseKey(key);
        Step();
    }
    Color Colour() const { return cube->bodyMesh->GetColor(); }
    platform::Vector3 Position() const { return cube->transform().Position(); }
    // Steps until the state is `state` (at most `frames` frames); the frames it took.
    int StepUntil(IStateMachine* state, int frames) {
        // The state is checked after each step, so the count starts at 1; a state never reached
        // gives -1, which callers catch with a range check.
        for (int i = 1; i <= frames; ++i) {
            Step();
            if (cube->CurrentState() == state) return i;
        }
        return -1;
    }

    platform::Engine engine;
    platform::CapturingLogSink logs;
    CubeFSM* cube = CubeFSM::CreateSample();
};

TEST_F(CubeFsmTest, WaitsGreenChasesBlackAfterSpaceAttacksRedAtTheOriginAndWaitsAgainASecondLater) {
    Step();
    ASSERT_EQ(cube->CurrentState(), cube->idleState());
    EXPECT_EQ(Colour(), Color(0, 1, 0, 1));
    EXPECT_EQ(Position(), platform::Vector3(0, 0, -5));
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(cube->CurrentState(), cube->idleState()) << "it waits for Space";

    Tap(KeyCode::Space);
    ASSERT_EQ(cube->CurrentState(), cube->chaseState());
    EXPECT_EQ(Colour(), Color(0, 0, 0, 1));
    // 2 units a second over 5 units.
    const int chaseFrames = StepUntil(cube->attackState(), 300);
    ASSERT_GT(chaseFrames, 0);
    // 5 units at 2 a second take 2.5 s, about 150 frames; the 0.1 s tolerance allows 6 frames
    // either way.
    EXPECT_NEAR(chaseFrames / 60.0, 2.5, 0.1);
    EXPECT_EQ(Colour(), Color(1, 0, 0, 1));
    EXPECT_LT(Position().magnitude(), 0.1f);
    EXPECT_EQ(cube->rigidbody->Velocity(), platform::Vector3::zero) << "it stops where it arrived";
    EXPECT_GT(cube->transform().Forward().z, 0.99f) << "it turned toward the origin";

    const int attackFrames = StepUntil(cube->idleState(), 120);
    // 1 + 60 + 1 = 62 frames. A timeout's -1 also falls outside the tolerance.
    EXPECT_NEAR(attackFrames, 62, 2) << "the attack tick, a second of frames, and the one finding it spent";
    EXPECT_EQ(Colour(), Color(0, 1, 0, 1));
    EXPECT_EQ(Position(), platform::Vector3(0, 0, -5));
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(Position(), platform::Vector3(0, 0, -5)) << "and waits there";
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Info, "ChaseState"));
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Info, "AttackState"));
}

TEST_F(CubeFsmTest, PPausesTheTicksUntilPressedAgainAndEDropsTheStateEvenWhilePaused) {
    Step();
    Tap(KeyCode::P);
    EXPECT_TRUE(cube->isPause);
    EXPECT_TRUE(cube->pause);
    Tap(KeyCode::Space);
    EXPECT_EQ(cube->CurrentState(), cube->idleState()) << "paused: Space is not heard";
    Tap(KeyCode::P);
    EXPECT_FALSE(cube->pause);
    Tap(KeyCode::Space);
    EXPECT_EQ(cube->CurrentState(), cube->chaseState());

    // The cube is chasing here, so the pause comes before E to show that E is still read while
    // ticks are stopped.
    Tap(KeyCode::P);
    Tap(KeyCode::E);
    EXPECT_EQ(cube->CurrentState(), nullptr);
    EXPECT_EQ(cube->PreviousState(), nullptr);
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Info, "Exit Current State ChaseState"));
    // This lifts the pause, so in the next check only the missing state can keep Space from
    // acting.
    Tap(KeyCode::P);
    Tap(KeyCode::Space);
    EXPECT_EQ(cube->CurrentState(), nullptr) << "no state: nothing runs until one is set";
}

TEST_F(CubeFsmTest, AnAttackEnteredTwiceInARowRestartsItsOneSecondWait) {
    Step();
    AttackState& attack = *cube->attackState();
    // Calling the state directly bypasses the machine, which stays in idle; the attack advances
    // only through the explicit Tick calls below.
    attack.Enter();
    attack.Tick();
    EXPECT_FALSE(attack.canAttack);
    Step();
    attack.Tick();
    EXPECT_LT(attack.timeNextState, 1.f);
    // No Exit ran in between, so Enter itself has to reset both the flag and the partly spent
    // wait.
    attack.Enter();
    EXPECT_TRUE(attack.canAttack);
    EXPECT_EQ(attack.timeNextState, 1.f);
}

TEST(CubeFsmSetUpTest, WithoutItsRendererAndBodyItSaysWhatIsMissing) {
    platform::Engine engine;
    platform::CapturingLogSink logs;
    // The missing parts are reported while the component is being added, before any frame runs,
    // and the failure reaches the log instead of the caller.
    auto* cube = platform::GameObject::Create("Bare")->AddComponent<CubeFSM>();
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Exception, "needs its bodyMesh and rigidbody"));
    engine.Step(1.0 / 60);
    EXPECT_EQ(cube->CurrentState(), nullptr) << "no states were built";
}

}  // namespace
