// The tween library: timing, delays and start values, loops, time scale, callbacks, kills, targets,
// update passes, sequences, and the transform tweens' shapes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace platform {
namespace {

constexpr double kFrame = 0.125;  // exact in binary, so sums of steps land on whole seconds

// Tweens advance only when the engine is stepped, so a test sets values between calls to Steps and
// knows the exact time at which they are seen.
class TweenTest : public ::testing::Test {
 protected:
  void Steps(int n, double dt = kFrame) {
    for (int i = 0; i < n; ++i) engine.Step(dt);
  }
  // The tween keeps the pointer, so the float must outlive the steps that move it. Linear easing
  // makes the expected values proportional to the elapsed time.
  Tween FloatTween(float* value, float end, float seconds) {
    return Tweens::To<float>([value] { return *value; }, [value](float v) { *value = v; }, end, seconds)
        .SetEase(Ease::Linear);
  }

  Engine engine;
};

TEST_F(TweenTest, MovesLinearlyAndEndsExactlyOnItsEndValue) {
  float x = 0;
  int completes = 0;
  FloatTween(&x, 10, 1).OnComplete([&] { ++completes; });
  Steps(2);
  EXPECT_FLOAT_EQ(x, 2.5f);
  Steps(6);
  EXPECT_FLOAT_EQ(x, 10.0f);
  EXPECT_EQ(completes, 1);
  // Steps past the end must not complete the tween twice, and by then the manager has dropped it.
  Steps(4);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(TweenManager::Current().ActiveCount(), 0);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  float x = 0;
  std::vector<float> atStart;
  Tween t = FloatTween(&x, 10, 1).SetDelay(0.5f).OnStart([&] { atStart.push_back(x); });
  Steps(2);
  x = 6;  // changed during the delay: the tween starts from here
  // These two steps use up the 0.5 s delay exactly. The start value 6 is read, OnStart sees it,
  // and no time is left over to move x.
  Steps(2);
  EXPECT_EQ(atStart, std::vector<float>{6});
  EXPECT_FLOAT_EQ(x, 6);
  // Half of the 1 s duration has passed: 6 + (10 - 6) * 0.5 = 8.
  Steps(4);
  EXPECT_FLOAT_EQ(x, 8);
  EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenTest, LoopKinds) {
  // One cycle takes four steps. Six steps are 1.5 cycles, so Restart is half way up at 5 and Yoyo
  // half way down at 5. Incremental adds 10 in three cycles to reach 30. For the endless case, 41
  // steps are ten cycles and a quarter, which gives 2.5 and ten step completions.
  struct Case {
    const char* label;
    int loops;
    LoopType type;
    int steps;         // of 0.125 s; the tween runs 0 -> 10 over 0.5 s per cycle
    float expected;
    int stepCompletes;
    bool complete;
  };
  const std::vector<Case> cases = {
      {"restart: second cycle starts over", 3, LoopType::Restart, 6, 5, 1, false},
      {"restart: ends on the end value", 3, LoopType::Restart, 12, 10, 3, true},
      {"yoyo: second cycle goes back", 2, LoopType::Yoyo, 6, 5, 1, false},
      {"yoyo: an even count ends on the start", 2, LoopType::Yoyo, 8, 0, 2, true},
      {"incremental: adds the change each cycle", 3, LoopType::Incremental, 12, 30, 3, true},
      {"endless never completes", -1, LoopType::Restart, 41, 2.5f, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    float x = 0;
    int steps = 0;
    bool completed = false;
    FloatTween(&x, 10, 0.5f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
      completed = true;
    });
    Steps(c.steps);
    EXPECT_FLOAT_EQ(x, c.expected);
    EXPECT_EQ(steps, c.stepCompletes);
    EXPECT_EQ(completed, c.complete);
    // Unfinished tweens still point to this pass's x and counters. They must go before those
    // locals do, or the next case's steps would write through dangling pointers.
    Tweens::KillAll();
  }
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotRealTimeOnes) {
  float scaled = 0, real = 0, delayed = 0;
  FloatTween(&scaled, 1, 1);
  FloatTween(&real, 1, 1).SetIgnoreTimeScale();
  bool called = false;
  Tweens::DelayedCall(0.25f, [&] { called = true; });
  Steps(2);
  Time::SetTimeScale(0);
  // Half a second of real time passes: the scaled tween stays at 0.25 and the real one goes from
  // 0.25 to 0.75.
  Steps(4);
  EXPECT_FLOAT_EQ(scaled, 0.25f);
  EXPECT_FLOAT_EQ(real, 0.75f);
  EXPECT_TRUE(called);  // came due before the freeze
  bool realCall = false, scaledCall = false;
  // The last argument puts the call on real time; without it the call waits for scaled time.
  Tweens::DelayedCall(0.25f, [&] { realCall = true; }, true);
  Tweens::DelayedCall(0.25f, [&] { scaledCall = true; });
  FloatTween(&delayed, 1, 1).SetDelay(0.1f);
  // Real time moves 0.375 s, past the 0.25 s call. Scaled time stands still, so the scaled call
  // and the 0.1 s delay do not advance.
  Steps(3);
  EXPECT_TRUE(realCall);
  EXPECT_FALSE(scaledCall);
  EXPECT_FLOAT_EQ(delayed, 0);
  // One step at double speed is 0.25 s of scaled time, which takes the tween from 0.25 to 0.5 and
  // makes the scaled call due.
  Time::SetTimeScale(2);
  Steps(1);
  EXPECT_FLOAT_EQ(scaled, 0.5f);
  EXPECT_TRUE(scaledCall);
}

TEST_F(TweenTest, KillStopsWithoutCompletingUnlessAsked) {
  Transform& a = GameObject::Create("a")->transform();
  Transform& b = GameObject::Create("b")->transform();
  std::vector<std::string> calls;
  Tweens::LocalMoveX(a, 8, 1).SetEase(Ease::Linear).OnComplete([&] { calls.push_back("a done"); }).OnKill([&] {
    calls.push_back("a killed");
  });
  Tweens::LocalMoveX(b, 8, 1).SetEase(Ease::Linear).OnComplete([&] { calls.push_back("b done"); });
  Steps(2);
  // The transform is the key for the kill, and the result is the number of tweens killed. After
  // 0.25 s, a stays at 8 * 0.25 = 2 and OnKill runs without OnComplete.
  EXPECT_EQ(Tweens::Kill(&a), 1);
  // Completing first puts b on its end value of 8 and runs OnComplete.
  EXPECT_EQ(Tweens::Kill(&b, /*complete=*/true), 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a killed", "b done"}));
  EXPECT_FLOAT_EQ(a.LocalPosition().x, 2);
  EXPECT_FLOAT_EQ(b.LocalPosition().x, 8);
  EXPECT_FALSE(Tweens::IsTweening(&a));
  Steps(4);
  EXPECT_FLOAT_EQ(a.LocalPosition().x, 2);
}

TEST_F(TweenTest, ADestroyedTargetDropsItsTweenSilently) {
  GameObject* object = GameObject::Create("card");
  bool anyCallback = false;
  // Both callbacks set one flag, so the test fails whether the lost target is treated as a
  // completion or as an ordinary kill.
  Tween t = Tweens::Scale(object->transform(), 2, 1).OnComplete([&] { anyCallback = true; }).OnKill([&] {
    anyCallback = true;
  });
  Steps(1);
  Destroy(object);
  // Runs past the tween's full second, so a tween that had survived would have completed by now.
  Steps(9);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(anyCallback);
}

TEST_F(TweenTest, TweensMadeInACallbackWaitForTheNextPass) {
  float x = 0, y = 0;
  // The second tween is made inside the pass that ends the first. If it also advanced in that
  // pass, y would already be 0.125 / 0.5 = 0.25.
  FloatTween(&x, 1, 0.25f).OnComplete([&] { FloatTween(&y, 1, 0.5f); });
  Steps(2);
  EXPECT_FLOAT_EQ(x, 1);
  EXPECT_FLOAT_EQ(y, 0);
  Steps(1);
  EXPECT_FLOAT_EQ(y, 0.25f);
}

TEST_F(TweenTest, FixedStepTweensAdvanceOnEveryFixedStep) {
  // Half of a frame, so a step of 0.125 s runs two fixed steps and the four move x by 4 * 0.0625 =
  // 0.25.
  Time::SetFixedDeltaTime(0.0625f);
  float x = 0;
  FloatTween(&x, 1, 1).SetUpdate(TweenUpdate::Fixed);
  Steps(2);  // four fixed steps
  EXPECT_FLOAT_EQ(x, 0.25f);
  Time::SetTimeScale(0);
  Steps(2);
  EXPECT_FLOAT_EQ(x, 0.25f);
}

TEST_F(TweenTest, SpeedBasedTakesItsDurationFromTheDistance) {
  Transform& t = GameObject::Create("a")->transform();
  // With SetSpeedBased the 2 is a speed, so a distance of 4 takes 4 / 2 = 2 s. After 0.5 s, a
  // quarter of the way is 1.
  Tween tween = Tweens::LocalMove(t, {4, 0, 0}, 2).SetSpeedBased().SetEase(Ease::Linear);  // 2 units/s
  Steps(4);
  EXPECT_FLOAT_EQ(tween.Duration(), 2);
  EXPECT_FLOAT_EQ(t.LocalPosition().x, 1);
}

TEST_F(TweenTest, RelativeAndRestart) {
  float x = 5;
  // Relative makes the end value 5 + 2 = 7. Without auto-kill the finished tween stays usable,
  // which IsComplete and Restart need here.
  Tween t = FloatTween(&x, 2, 0.5f).SetRelative().SetAutoKill(false);
  Steps(4);
  EXPECT_FLOAT_EQ(x, 7);
  EXPECT_TRUE(t.IsComplete());
  t.Restart();
  EXPECT_FLOAT_EQ(x, 5);  // the start value at once
  // Half way from 5 to 7: the restart keeps the first start value and does not add the 2 to the
  // finished 7.
  Steps(2);
  EXPECT_FLOAT_EQ(x, 6);
}

TEST_F(TweenTest, SequenceAppendJoinInsertIntervalAndCallbacks) {
  float a = 0, b = 0, c = 0;
  std::vector<std::string> log;
  Sequence s = Tweens::NewSequence();
  // Append places an item at the end, Join beside the last appended tween, and Insert at a given
  // time. The inserted tween's own delay counts, so it moves from 0.25 + 0.125 = 0.375. The second
  // tween of a reads its start value only when its turn comes, which is why it begins at 1.
  s.Append(FloatTween(&a, 1, 0.5f))                                   // 0.0 .. 0.5
      .Join(FloatTween(&b, 1, 0.25f))                                 // 0.0 .. 0.25
      .AppendInterval(0.25f)                                          // 0.5 .. 0.75
      .AppendCallback([&] { log.push_back("at 0.75"); })              // 0.75
      .Append(FloatTween(&a, 3, 0.25f))                               // 0.75 .. 1.0, from a = 1
      .Insert(0.25f, FloatTween(&c, 1, 0.25f).SetDelay(0.125f))       // 0.375 .. 0.625
      .PrependCallback([&] { log.push_back("at 0"); });
  s.OnComplete([&] { log.push_back("done"); });
  // At 0.125 s, a is a quarter through its 0.5 s and b half through its 0.25 s.
  Steps(1);
  EXPECT_EQ(log, std::vector<std::string>{"at 0"});
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_FLOAT_EQ(b, 0.5f);
  // At 0.5 s, c has run 0.125 s of its 0.25 s, so it stands at 0.5.
  Steps(3);  // 0.5 s
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_FLOAT_EQ(c, 0.5f);
  Steps(2);  // 0.75 s
  EXPECT_EQ(log, (std::vector<std::string>{"at 0", "at 0.75"}));
  EXPECT_FLOAT_EQ(c, 1);
  // At 0.875 s the second tween of a is half way from 1 to 3.
  Steps(1);
  EXPECT_FLOAT_EQ(a, 2);
  Steps(1);
  EXPECT_FLOAT_EQ(a, 3);
  EXPECT_EQ(log.back(), "done");
  EXPECT_EQ(TweenManager::Current().ActiveCount(), 0);
}

TEST_F(TweenTest, SequenceLoopsReplayItsTimeLine) {
  float x = 0;
  int callbacks = 0;
  Sequence s = Tweens::NewSequence();
  s.Append(FloatTween(&x, 1, 0.25f)).Append(FloatTween(&x, 3, 0.25f)).AppendCallback([&] { ++callbacks; });
  s.SetLoops(2, LoopType::Restart);
  // At 0.625 s the second cycle is 0.125 s old. x goes back to the recorded start of 0, not on
  // from 3, and half of the first tween gives 0.5.
  Steps(5);  // into the second cycle: back to the start values, then a quarter on
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_EQ(callbacks, 1);
  Steps(3);
  EXPECT_FLOAT_EQ(x, 3);
  EXPECT_EQ(callbacks, 2);

  float y = 0;
  Sequence yoyo = Tweens::NewSequence();
  yoyo.Append(FloatTween(&y, 4, 0.5f)).SetLoops(2, LoopType::Yoyo);
  // At 0.75 s the way back is half done, so y has fallen from 4 to 2.
  Steps(6);
  EXPECT_FLOAT_EQ(y, 2);
  Steps(2);
  EXPECT_FLOAT_EQ(y, 0);
}

TEST_F(TweenTest, KillingATargetStopsTheSequenceThatMovesIt) {
  Transform& t = GameObject::Create("card")->transform();
  bool done = false;
  Sequence s = Tweens::NewSequence();
  s.Append(Tweens::LocalMoveY(t, 1, 0.5f)).Append(Tweens::Scale(t, 2, 0.5f)).OnComplete([&] { done = true; });
  Steps(2);
  EXPECT_TRUE(Tweens::IsTweening(&t));
  // Both tweens move t, but the sequence holding them counts as one. The kill comes at 0.25 s,
  // before the scale tween begins, so the scale must still be 1 afterwards.
  EXPECT_EQ(Tweens::Kill(&t), 1);
  Steps(8);
  EXPECT_FALSE(done);
  EXPECT_FLOAT_EQ(t.LocalScale().x, 1);
}

TEST_F(TweenTest, ATweenCanJoinOnlyOneSequenceBeforeItStarts) {
  float x = 0;
  Tween t = FloatTween(&x, 1, 0.5f);
  Sequence first = Tweens::NewSequence();
  Sequence second = Tweens::NewSequence();
  first.Append(t);
  CapturingLogSink log;
  // The tween already belongs to the first sequence, so this call only logs a warning and the
  // second sequence stays empty, with a duration of 0.
  second.Append(t);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "one sequence only"));
  EXPECT_FLOAT_EQ(first.Duration(), 0.5f);
  EXPECT_FLOAT_EQ(second.Duration(), 0.0f);
}

TEST_F(TweenTest, RotationPastThreeSixtyAndByTheShortestWay) {
  Transform& spin = GameObject::Create("spin")->transform();
  Transform& turn = GameObject::Create("turn")->transform();
  // FastBeyond360 keeps both full turns, so 3/8 of 720 is 270. The default mode below takes the
  // short way from 350 to 10, which is 20 degrees: 3/8 of that is 7.5, giving 357.5.
  Tweens::LocalRotate(spin, {0, 720, 0}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  turn.SetLocalEulerAngles({0, 350, 0});
  Tweens::LocalRotate(turn, {0, 10, 0}, 1).SetEase(Ease::Linear);
  Steps(3);  // 3/8 of the way
  EXPECT_NEAR(spin.LocalEulerAngles().y, 270, 1e-3f);
  // DeltaAngle turns 357.5 into -2.5, so the check does not depend on which side of 360 the angle
  // is read.
  EXPECT_NEAR(Mathf::DeltaAngle(0, turn.LocalEulerAngles().y), -2.5f, 1e-3f);  // 350 -> 360 -> 10
  Steps(5);
  // Two full turns end where they began. Comparing rotations avoids a failure when the angle reads
  // just under 360 instead of 0.
  EXPECT_NEAR(Quaternion::Angle(spin.LocalRotation(), Quaternion::identity), 0, 1e-2f);
  EXPECT_NEAR(turn.LocalEulerAngles().y, 10, 1e-3f);
}

TEST_F(TweenTest, PunchShakeAndJumpEndOnTheirRestingValues) {
  Transform& punch = GameObject::Create("punch")->transform();
  Transform& shake = GameObject::Create("shake")->transform();
  Transform& jump = GameObject::Create("jump")->transform();
  shake.SetLocalPosition({1, 2, 3});
  // The resting values alone would pass if nothing had moved, so the largest excursion is recorded
  // on each update as well.
  float punchPeak = 0, shakeFar = 0, jumpPeak = 0;
  Tweens::PunchScale(punch, {0.5f, 0.5f, 0.5f}, 1, 2, 1).OnUpdate([&] {
    punchPeak = std::max(punchPeak, punch.LocalScale().x);
  });
  Tweens::ShakePosition(shake, 1, 2.0f).OnUpdate([&] {
    shakeFar = std::max(shakeFar, Vector3::Distance(shake.LocalPosition(), {1, 2, 3}));
  });
  Tweens::LocalJump(jump, {4, 0, 0}, 3, 2, 1).SetEase(Ease::Linear).OnUpdate([&] {
    jumpPeak = std::max(jumpPeak, jump.LocalPosition().y);
  });
  // Two hops in 1 s take 0.5 s each, so at 0.25 s the first is at its full height of 3 while x has
  // covered a quarter of 4.
  Steps(2);  // a quarter: the top of the first hop
  EXPECT_NEAR(jump.LocalPosition().x, 1, 1e-5f);
  EXPECT_NEAR(jump.LocalPosition().y, 3, 1e-5f);
  Steps(6);
  EXPECT_GT(punchPeak, 1.1f);
  EXPECT_GT(shakeFar, 0.5f);
  // An offset of up to 2 on each of three axes is at most 2 * sqrt(3) long, hence the factor
  // 1.7321.
  EXPECT_LE(shakeFar, 2.0f * 1.7321f);
  EXPECT_FLOAT_EQ(jumpPeak, 3);
  EXPECT_EQ(punch.LocalScale(), Vector3::one);
  EXPECT_EQ(shake.LocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(jump.LocalPosition(), Vector3(4, 0, 0));
}

TEST_F(TweenTest, OvershootingEasesPassTheEndValueOnTheWay) {
  float x = 0, peak = 0;
  // OutBack rises above 1 before it settles, so the interpolation must not clamp the eased value;
  // a clamped one would hold the peak at 1.
  Tweens::To<float>([&] { return x; }, [&](float v) { x = v; }, 1, 1).SetEase(Ease::OutBack).OnUpdate([&] {
    peak = std::max(peak, x);
  });
  Steps(8);
  EXPECT_GT(peak, 1.05f);
  EXPECT_FLOAT_EQ(x, 1);
}

TEST_F(TweenTest, GenericTweensOfEveryValueType) {
  int i = 0;
  Vector2 v2;
  Color c = Color::black;
  Tweens::To<int>([&] { return i; }, [&](int v) { i = v; }, 10, 1).SetEase(Ease::Linear);
  Tweens::To<Vector2>([&] { return v2; }, [&](Vector2 v) { v2 = v; }, {2, 4}, 1).SetEase(Ease::Linear);
  Tweens::To<Color>([&] { return c; }, [&](Color v) { c = v; }, Color::white, 1).SetEase(Ease::Linear);
  // Three steps are 3/8 of the way. The int is rounded from 3.75, where truncation would give 3,
  // and alpha stays at 1 because black and white are both opaque.
  Steps(3);
  EXPECT_EQ(i, 4);  // 3.75 rounds to 4
  EXPECT_EQ(v2, Vector2(0.75f, 1.5f));
  EXPECT_NEAR(c.r, 0.375f, 1e-6f);
  EXPECT_FLOAT_EQ(c.a, 1);
}

}  // namespace
}  // namespace platform
