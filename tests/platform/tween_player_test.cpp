// Tween players: forward and backward play, reset, sampling, arrival events, styles, delays and
// relative steps; the show/close pattern of a screen element.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/tween/transform_steps.h"
#include "platform/tween/tween_player.h"

namespace platform {
namespace {

// Four steps fill the player's 0.5 s, so one step moves the normalized time by a quarter.
constexpr double kFrame = 0.125;

// The panel's scale runs from 0 to 1 with the player, so without a span on the step Scale() reads
// the progress directly.
class TweenPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object = GameObject::Create("panel");
    player = object->AddComponent<TweenPlayer>();
    player->SetDuration(0.5f);
    scale = object->AddComponent<LocalScaleStep>(Vector3::zero, Vector3::one);
    player->AddStep(*scale);
    player->OnArriveAtEnd([this] { events.push_back("end"); });
    player->OnArriveAtBeginning([this] { events.push_back("beginning"); });
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  float Scale() const { return object->transform().LocalScale().x; }

  Engine engine;
  GameObject* object = nullptr;
  TweenPlayer* player = nullptr;
  LocalScaleStep* scale = nullptr;
  std::vector<std::string> events;
};

TEST_F(TweenPlayerTest, PlaysForwardThenBackwardRaisingEachArrivalOnce) {
  player->PlayForward();
  EXPECT_FLOAT_EQ(Scale(), 0);  // starting shows the beginning at once
  Steps(2);
  EXPECT_FLOAT_EQ(Scale(), 0.5f);
  // Two of these steps reach the end; the third shows that arrival is not raised again.
  Steps(3);
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(events, std::vector<std::string>{"end"});
  player->PlayBackward();
  Steps(1);
  EXPECT_FLOAT_EQ(Scale(), 0.75f);
  Steps(4);
  EXPECT_FLOAT_EQ(Scale(), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"end", "beginning"}));
}

TEST_F(TweenPlayerTest, ForcingTheOtherDirectionTurnsRoundWhereItStands) {
  player->PlayForward();
  Steps(3);  // 0.75
  player->PlayBackward();
  // Turns back from 0.75 to 0.5 without a jump to either end. As the end was never reached, "end"
  // must not appear in the events.
  Steps(1);
  EXPECT_FLOAT_EQ(player->NormalizedTime(), 0.5f);
  player->Play();  // playing already: nothing changes
  Steps(4);
  EXPECT_EQ(events, std::vector<std::string>{"beginning"});
}

TEST_F(TweenPlayerTest, ResetSampleAndSetNormalizedTime) {
  player->PlayForward();
  Steps(2);
  player->Reset();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FLOAT_EQ(Scale(), 0);
  // Sample shows the pose at 1 but leaves the player's own time at 0, unlike SetNormalizedTime
  // below, which moves both. Neither raises an arrival event.
  player->Sample(1);
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_FLOAT_EQ(player->NormalizedTime(), 0);
  player->SetNormalizedTime(0.25f);
  EXPECT_FLOAT_EQ(Scale(), 0.25f);
  EXPECT_TRUE(events.empty());
  player->RaiseArriveAtEnd();
  EXPECT_EQ(events, std::vector<std::string>{"end"});
}

TEST_F(TweenPlayerTest, LoopAndPingPongRaiseTheEndTheyReach) {
  player->SetStyle(PlayStyle::PingPong);
  player->PlayForward();
  Steps(6);  // 1.5 player lengths: to the end, back to the middle
  EXPECT_FLOAT_EQ(player->NormalizedTime(), 0.5f);
  EXPECT_FALSE(player->IsForward());
  // Two more quarters lead from the middle to the beginning, which raises its event while play
  // goes on.
  Steps(2);
  EXPECT_EQ(events, (std::vector<std::string>{"end", "beginning"}));
  EXPECT_TRUE(player->IsPlaying());

  events.clear();
  player->Stop();
  player->SetStyle(PlayStyle::Loop);
  player->Reset();
  player->PlayForward();
  // Five quarters make 1.25 lengths, which wrap to 0.25. The wrap raises "end" but not
  // "beginning".
  Steps(5);
  EXPECT_FLOAT_EQ(player->NormalizedTime(), 0.25f);
  EXPECT_EQ(events, std::vector<std::string>{"end"});
}

TEST_F(TweenPlayerTest, DelayTimeScaleAndSpans) {
  // The delay takes two whole steps, so the first two leave the time at 0.
  player->SetDelay(0.25f);
  // The step fills only the second half of the player: at time 0.75 its own progress is (0.75 -
  // 0.5) / 0.5 = 0.5.
  scale->SetSpan(0.5f, 1.0f);
  player->PlayForward();
  Steps(2);
  EXPECT_FLOAT_EQ(player->NormalizedTime(), 0);
  Steps(2);  // half way: the step only begins
  EXPECT_FLOAT_EQ(Scale(), 0);
  Steps(1);
  EXPECT_FLOAT_EQ(Scale(), 0.5f);
  Time::SetTimeScale(0);
  Steps(3);
  EXPECT_FLOAT_EQ(Scale(), 0.5f);
  // On real time the player moves again although the time scale is still 0: one step takes it from
  // 0.75 to 1.
  player->SetIgnoreTimeScale(true);
  Steps(1);
  EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(TweenPlayerTest, RelativeStepsAddToTheValueAtTheStart) {
  auto* move = object->AddComponent<LocalPositionStep>(Vector3::zero, Vector3(0, 10, 0));
  // Relative values are added to the position found when play starts, so (5, 0, 0) must be set
  // before PlayForward: (5, 0, 0) + (0, 10, 0) = (5, 10, 0).
  move->relative = true;
  player->AddStep(*move);
  object->transform().SetLocalPosition({5, 0, 0});
  player->PlayForward();
  Steps(4);
  EXPECT_EQ(object->transform().LocalPosition(), Vector3(5, 10, 0));
}

// A screen element hides itself when its show animation has been played back to the beginning.
TEST_F(TweenPlayerTest, CloseByPlayingBackwardDeactivatesAtTheBeginning) {
  // This joins the listener from SetUp. Starting forward from 0 does not raise the beginning
  // event, so the panel is not hidden as it opens.
  player->OnArriveAtBeginning([this] { object->SetActive(false); });
  player->PlayForward();
  Steps(4);
  player->PlayBackward();
  Steps(4);
  EXPECT_FALSE(object->ActiveSelf());
  EXPECT_FLOAT_EQ(Scale(), 0);
}

}  // namespace
}  // namespace platform
