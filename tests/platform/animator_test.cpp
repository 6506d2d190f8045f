// Animator stand-in: states, parameters, transitions, cross-fades and events once per pass.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "platform/time.h"

namespace platform {
namespace {

// Runs one Animator in frames of an eighth of a second and compares its state, normalized time and
// fired events with expected values. The shared setup gives it a looping default state and a
// second state whose rate comes from a parameter, and its handlers append event names to one list.
// That list is not cleared within a test, so each comparison covers everything fired so far. The
// frame length is a binary fraction, so event times such as 0.5 fall exactly on frame ends.
constexpr double kFrame = 0.125;

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    anim = GameObject::Create("pack")->AddComponent<Animator>();
    anim->AddState("idle", 1.0f).loop = true;
    anim->AddState("open", 1.0f).speedParameter = "speed";
    anim->AddEvent("idle", 0.0f, "Tick");
    anim->AddEvent("idle", 0.5f, "Half");
    anim->AddEvent("open", 0.75f, "Spawn");
    // The handler copies the pointer to its literal, because the loop variable is gone by the time
    // an event fires.
    for (const char* name : {"Tick", "Half", "Spawn"})
      anim->SetEventHandler(name, [this, name](const AnimationEvent&) { events.push_back(name); });
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }

  Engine engine;
  Animator* anim = nullptr;
  std::vector<std::string> events;
};

TEST_F(AnimatorTest, EventsFireOncePerPassOfALoopingState) {
  EXPECT_EQ(anim->CurrentStateName(), "idle");  // the first state is the default
  Steps(1);
  EXPECT_EQ(events, std::vector<std::string>{"Tick"});
  Steps(3);  // 0.5
  EXPECT_EQ(events, (std::vector<std::string>{"Tick", "Half"}));
  // Sixteen frames in all: Tick fires at 1.0 and 2.0, Half at 1.5.
  Steps(12);  // on to 2.0: the third pass has just begun
  EXPECT_EQ(events, (std::vector<std::string>{"Tick", "Half", "Tick", "Half", "Tick"}));
  // Normalized time counts whole passes and does not wrap to 0..1.
  EXPECT_FLOAT_EQ(anim->CurrentNormalizedTime(), 2.0f);
}

TEST_F(AnimatorTest, PlayAtATimeHoldsWithASpeedParameterOfZero) {
  anim->SetFloat("speed", 0);
  for (float t : {0.2f, 0.5f, 0.8f}) {  // a drag scrubs the state
    anim->Play("open", 0, t);
    Steps(1);
    EXPECT_FLOAT_EQ(anim->CurrentNormalizedTime(), t);
  }
  EXPECT_TRUE(events.empty());  // jumps fire nothing, even past the event
  anim->SetFloat("speed", 2);
  // At speed 2 one frame adds 0.125 * 2 = 0.25, which lands exactly on Spawn.
  anim->Play("open", 0, 0.5f);
  Steps(1);  // 0.5 -> 0.75
  EXPECT_EQ(events, std::vector<std::string>{"Spawn"});
  Steps(4);  // a state that does not loop fires its events once
  EXPECT_EQ(events, std::vector<std::string>{"Spawn"});
}

TEST_F(AnimatorTest, TransitionsByTriggerAndExitTime) {
  anim->AddState("shown", 0.5f);
  anim->AddTransition({"idle", "open", {{AnimatorCondition::Mode::If, "go", 0}}, false, 0, 0.1f});
  anim->AddTransition({"open", "shown", {}, true, 1.0f, 0});
  // The open state advances at this rate, so zero would keep it from its exit time.
  anim->SetFloat("speed", 1);
  Steps(1);
  EXPECT_EQ(anim->CurrentStateName(), "idle");
  anim->SetTrigger("go");
  Steps(1);
  EXPECT_EQ(anim->CurrentStateName(), "open");
  EXPECT_FALSE(anim->GetTrigger("go"));  // used up
  // The frame that takes the trigger begins the blend and must not also finish it.
  EXPECT_TRUE(anim->IsInTransition());
  Steps(8);
  EXPECT_EQ(anim->CurrentStateName(), "shown");
  EXPECT_FALSE(anim->IsInTransition());
}

TEST_F(AnimatorTest, CrossFadeRebindAndUnknownStates) {
  anim->CrossFade("open", 0.5f, -1, 0.25f);
  EXPECT_EQ(anim->CurrentStateName(), "open");
  // The target state is current at its offset at once, before any frame runs.
  EXPECT_FLOAT_EQ(anim->CurrentNormalizedTime(), 0.25f);
  EXPECT_TRUE(anim->IsInTransition());
  anim->SetBool("flag", true);
  anim->Rebind();
  EXPECT_EQ(anim->CurrentStateName(), "idle");
  EXPECT_FALSE(anim->GetBool("flag"));
  CapturingLogSink log;
  anim->Play("missing");
  EXPECT_EQ(anim->CurrentStateName(), "idle");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "missing"));
}

TEST_F(AnimatorTest, ADisabledAnimatorOrTimeScaleZeroHolds) {
  Steps(1);
  anim->SetEnabled(false);
  Steps(4);
  EXPECT_FLOAT_EQ(anim->CurrentNormalizedTime(), 0.125f);
  anim->SetEnabled(true);
  Time::SetTimeScale(0);
  Steps(4);
  EXPECT_FLOAT_EQ(anim->CurrentNormalizedTime(), 0.125f);
  // Unscaled mode ignores the zero time scale, so one frame moves 0.125 to 0.25.
  anim->SetUpdateMode(AnimatorUpdateMode::Unscaled);
  Steps(1);
  EXPECT_FLOAT_EQ(anim->CurrentNormalizedTime(), 0.25f);
}

}  // namespace
}  // namespace platform
