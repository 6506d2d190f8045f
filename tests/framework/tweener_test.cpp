#include "framework/tween/tweener.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine.h"
#include "platform/time.h"

namespace {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vector3;
using Tolm::Tweener;

using Sprite = platform::render::WorldRenderer;

// A scene with one tween engine and one tweened object, stepped at 10 frames a second.
// A tween called before a frame takes its start value at the end of the first frame (its delay
// waits at least that long) and first moves on the second.
class TweenerTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.1;

    void SetUp() override {
        tweener = GameObject::Create("Tweener")->AddComponent<Tweener>();
        target = GameObject::Create("Target");
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(kFrame);
    }
    platform::Transform& T() { return target->transform(); }

    Engine engine;
    Tweener* tweener = nullptr;
    GameObject* target = nullptr;
};

TEST_F(TweenerTest, ANewTweenOfTheSameKindReplacesTheOldAndStartsFromTheValueAfterItsDelay) {
    tweener->ScaleTo(&T(), Vector3(2, 2, 2), 1.0f);
    Frames(3);  // start taken after frame 1, two frames of progress: 1.2
    EXPECT_NEAR(T().LocalScale().x, 1.2f, 1e-5f);

    auto second = tweener->ScaleTo(&T(), Vector3(4, 4, 4), 1.0f, 0.3f);
    ASSERT_EQ(tweener->actions.size(), 1u);  // the first is gone at once
    EXPECT_EQ(tweener->actions[0], second);

    Frames(1);
    EXPECT_NEAR(T().LocalScale().x, 1.2f, 1e-5f);  // nothing moves it during the delay
    T().SetLocalScale(Vector3(3, 3, 3));            // changed while the second waits
    Frames(2);                                      // the delay ends: the start is taken now
    EXPECT_TRUE(second->hasBeenInit);
    EXPECT_EQ(second->startPos, Vector3(3, 3, 3));
    Frames(1);
    EXPECT_NEAR(T().LocalScale().x, 3.1f, 1e-5f);
}

TEST_F(TweenerTest, StartValueIsTakenWhenTheDelayEndsNotAtTheCall) {
    Sprite* sprite = target->AddComponent<Sprite>();
    sprite->SetColor(Color(0, 0, 0, 1));
    auto move = tweener->MoveTo(&T(), Vector3(10, 0, 0), 1.0f, 0.2f);
    auto fade = tweener->ColorTo(sprite, Color(1, 1, 1, 1), 1.0f, 0.2f);
    EXPECT_EQ(move->startPos, Vector3(0, 0, 0));  // what the call read

    Frames(1);
    T().SetPosition(Vector3(5, 0, 0));
    sprite->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
    Frames(1);  // delay over
    EXPECT_EQ(move->startPos, Vector3(5, 0, 0));
    EXPECT_EQ(fade->startColor, Color(0.5f, 0.5f, 0.5f, 1));
    Frames(1);
    EXPECT_NEAR(T().Position().x, 5.5f, 1e-5f);
    EXPECT_NEAR(sprite->GetColor().r, 0.55f, 1e-5f);
}

TEST_F(TweenerTest, TweensOfOtherKindsOnOneObjectRunTogether) {
    tweener->MoveTo(&T(), Vector3(10, 0, 0), 1.0f);
    tweener->ScaleTo(&T(), Vector3(2, 2, 2), 1.0f);
    EXPECT_EQ(tweener->actions.size(), 2u);
    Frames(11);
    EXPECT_EQ(T().Position(), Vector3(10, 0, 0));
    EXPECT_EQ(T().LocalScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(tweener->actions.empty());
}

TEST_F(TweenerTest, AnEasingIsClampedAtTheEndValueWhileACurveMayPassIt) {
    GameObject* curved = GameObject::Create("Curved");
    // Rises to 1.5 halfway, back to 1 at the end.
    tweener->customEasings.push_back(platform::Curve{{0, 0}, {0.5f, 1.5f}, {1, 1}});
    tweener->MoveLocalTo(&T(), Vector3(10, 0, 0), 1.0f, 0.0f, TweenEasings::BackEaseOut);
    tweener->MoveLocalTo(&curved->transform(), Vector3(10, 0, 0), 1.0f, 0.0f, {}, 0);

    float easedMax = 0, curvedMax = 0;
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        easedMax = std::max(easedMax, T().LocalPosition().x);
        curvedMax = std::max(curvedMax, curved->transform().LocalPosition().x);
    }
    EXPECT_EQ(easedMax, 10.0f);  // BackEaseOut reaches 1.375 at p = 0.5; the clamp cuts it
    EXPECT_GT(curvedMax, 14.0f);
}

TEST_F(TweenerTest, TheLastFrameAppliesTheValuePastOneWithoutASnap) {
    GameObject* linear = GameObject::Create("Linear");
    // 0.97 s at 0.1 s a frame: the tenth frame of progress reaches p = 1.031.
    tweener->MoveLocalTo(&T(), Vector3(100, 0, 0), 0.97f, 0.0f, TweenEasings::QuadraticEaseOut);
    tweener->MoveLocalTo(&linear->transform(), Vector3(100, 0, 0), 0.97f, 0.0f);

    Frames(2);  // the first frame of progress already moves (never exactly 0)
    EXPECT_NEAR(linear->transform().LocalPosition().x, 100.0f * 0.1f / 0.97f, 1e-3f);
    Frames(9);
    EXPECT_TRUE(tweener->actions.empty());
    // The quadratic ease-out falls again past 1 and stops 99.9 % of the way; linear lands on the end.
    EXPECT_NEAR(T().LocalPosition().x, 99.9f, 0.01f);
    EXPECT_LT(T().LocalPosition().x, 100.0f);
    EXPECT_EQ(linear->transform().LocalPosition().x, 100.0f);
}

TEST_F(TweenerTest, IgnoreTimeScaleOnlyLetsTheDelayRunWhileTimeIsStopped) {
    GameObject* scaled = GameObject::Create("Scaled");
    platform::Time::SetTimeScale(0);
    auto ignoring = tweener->ScaleTo(&T(), Vector3(2, 2, 2), 0.5f, 0.2f, {}, -1, true, true);
    auto following = tweener->ScaleTo(&scaled->transform(), Vector3(2, 2, 2), 0.5f, 0.2f);

    Frames(5);
    EXPECT_TRUE(ignoring->hasBeenInit);     // its delay passed in real time
    EXPECT_FALSE(following->hasBeenInit);   // this one's delay is frozen
    EXPECT_EQ(T().LocalScale(), Vector3(1, 1, 1));  // but progress is game time: no movement
    EXPECT_EQ(ignoring->tweenPos, 0.0f);

    platform::Time::SetTimeScale(1);
    Frames(1);
    EXPECT_NEAR(T().LocalScale().x, 1.2f, 1e-5f);
}

TEST_F(TweenerTest, ATweenWhoseTargetIsDestroyedIsDroppedOnTheNextFrame) {
    Sprite* sprite = target->AddComponent<Sprite>();
    tweener->ColorTo(sprite, Color(1, 0, 0, 1), 1.0f);
    Frames(2);
    ASSERT_EQ(tweener->actions.size(), 1u);
    platform::Destroy(target);
    Frames(1);  // removed at the end of this frame
    Frames(1);
    EXPECT_TRUE(tweener->actions.empty());
}

TEST_F(TweenerTest, ACallerSetUiImageIsFadedAndItsColourIsTheStart) {
    auto* image = GameObject::Create("Image")->AddComponent<platform::ui::Image>();
    image->SetColor(Color(0, 0, 0, 0));
    auto fade = tweener->AddTween(&image->transform(), Vector3(), Tolm::TweenAction::Type::Color, 1.0f, 0.0f,
                                  {}, -1, true);
    fade->uiImage = image;
    fade->targetColor = Color(1, 1, 1, 1);
    tweener->StartRoutine(fade->SetStartColor());
    Frames(6);
    EXPECT_NEAR(image->GetColor().a, 0.5f, 1e-5f);
}

TEST_F(TweenerTest, ABodyTweenMovesTheBodyThroughThePhysicsMove) {
    auto* body = target->AddComponent<platform::Rigidbody2D>();
    body->SetBodyType(platform::BodyType2D::Kinematic);
    auto move = tweener->AddTween(body, Vector3(3, 4, 0), Tolm::TweenAction::Type::BodyPosition, 1.0f, 0.0f,
                                  TweenEasings::Easings::Linear, -1, true);
    tweener->StartRoutine(move->SetBodyStartPos());
    Frames(6);
    EXPECT_NEAR(body->Position().x, 1.5f, 1e-4f);
    EXPECT_NEAR(body->Position().y, 2.0f, 1e-4f);
    Frames(6);
    EXPECT_TRUE(tweener->actions.empty());
    EXPECT_NEAR(body->Position().x, 3.0f, 1e-4f);
}

TEST_F(TweenerTest, OnlyTheFirstEngineRegisters) {
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<Tweener>();
    EXPECT_EQ(Tweener::Instance(), tweener);
    Frames(1);
    EXPECT_TRUE(engine.FindObjectsOfType<Tweener>(true).size() == 1);
}

TEST_F(TweenerTest, StaticShortcutsActOnTheRegisteredEngine) {
    Tweener::ScaleToBounceOut(&T(), Vector3(2, 2, 2), 1.0f);
    ASSERT_EQ(tweener->actions.size(), 1u);
    EXPECT_EQ(tweener->actions[0]->easeFunction(0.25f), TweenEasings::BounceEaseOut(0.25f));
    Frames(12);
    EXPECT_EQ(T().LocalScale(), Vector3(2, 2, 2));
}

TEST(TweenerWithoutEngineTest, ShortcutsAndBadCurveIndexesAreProgrammingFaults) {
    Engine engine;
    GameObject* target = GameObject::Create("Target");
    EXPECT_THROW(Tweener::ScaleToQuad(&target->transform(), Vector3(2, 2, 2), 1.0f), std::logic_error);

    Tweener* tweener = GameObject::Create("Tweener")->AddComponent<Tweener>();
    EXPECT_THROW(tweener->MoveTo(&target->transform(), Vector3(), 1.0f, 0.0f, {}, 2), std::out_of_range);
    EXPECT_THROW(tweener->MoveTo(nullptr, Vector3(), 1.0f), std::invalid_argument);
    EXPECT_TRUE(tweener->actions.empty());
}

}  // namespace
