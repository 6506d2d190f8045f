// Keyed poses: sampling a clip between and beyond its keys, the clip-list player's states (play,
// time, loop, end), and the animator posing its object from a state's motion, also at speed 0.
#include "platform/anim/animation_clip.h"

#include <gtest/gtest.h>

#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace platform {
namespace {

// A character with an arm; the clip turns the arm 0..90 degrees about z and lifts it 0..2 in y.
struct Character {
    Character() {
        root = GameObject::Create("Character");
        arm = GameObject::Create("Arm");
        arm->transform().SetParent(&root->transform(), false);
        clip = std::make_shared<AnimationClip>("wave", 1.0f);
        clip->SetRotationKeys("Arm", {{1, Quaternion::Euler(0, 0, 90)}, {0, Quaternion::identity}});
        clip->SetPositionKeys("Arm", {{0, {0, 0, 0}}, {1, {0, 2, 0}}});
        clip->SetPositionKeys("Missing/Bone", {{0, {1, 1, 1}}});
    }
    float ArmAngle() const { return arm->transform().LocalEulerAngles().z; }
    float ArmY() const { return arm->transform().LocalPosition().y; }
    GameObject *root, *arm;
    std::shared_ptr<AnimationClip> clip;
};

TEST(AnimationClipTest, SamplesBetweenKeysAndHoldsBeyondThem) {
    Engine engine;
    Character c;
    struct Case {
        float time, angle, y;
    } cases[] = {{0.5f, 45, 1}, {0.25f, 22.5f, 0.5f}, {-1, 0, 0}, {3, 90, 2}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.time);
        c.clip->SampleAnimation(*c.root, k.time);
        EXPECT_NEAR(c.ArmAngle(), k.angle, 1e-3f);
        EXPECT_NEAR(c.ArmY(), k.y, 1e-5f);
    }
}

TEST(AnimationClipTest, TheClipListPlayerPlaysOneStateSamplesItsTimeAndStopsAtTheEndUnlessItLoops) {
    Engine engine;
    CapturingLogSink logs;
    Character c;
    auto* animation = c.root->AddComponent<Animation>();
    animation->AddClip(c.clip, "wave");
    auto still = std::make_shared<AnimationClip>("still", 0.5f);
    animation->AddClip(still, "still");
    EXPECT_EQ(animation->GetClipCount(), 2);
    EXPECT_FALSE(animation->Play("jump"));
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "no state named 'jump'"));

    ASSERT_TRUE(animation->Play("wave"));
    animation->State("wave")->time = 0.5f;
    animation->Sample();
    EXPECT_NEAR(c.ArmAngle(), 45, 1e-3f);
    for (int i = 0; i < 40; ++i) engine.Step(1.0 / 60);  // past the end: stopped, posed at the end
    EXPECT_FALSE(animation->IsPlaying("wave"));
    EXPECT_NEAR(c.ArmAngle(), 90, 1e-3f);

    c.clip->loop = true;
    animation->Play("wave");
    for (int i = 0; i < 75; ++i) engine.Step(1.0 / 60);  // 1.25 s: a quarter into the second pass
    EXPECT_TRUE(animation->IsPlaying("wave"));
    EXPECT_NEAR(animation->State("wave")->time, 0.25f, 1e-3f);
    animation->Play("still");
    EXPECT_FALSE(animation->IsPlaying("wave"));
}

TEST(AnimationClipTest, TheAnimatorPosesItsObjectFromTheStatesMotionAlsoAtSpeedZero) {
    Engine engine;
    Character c;
    auto* animator = c.root->AddComponent<Animator>();
    animator->AddState("wave", 1.0f).motion = c.clip;
    animator->AddState("rest", 1.0f);
    animator->AddState("again", 1.0f).motion = c.clip;
    EXPECT_EQ(animator->AnimationClips(), (std::vector<std::shared_ptr<const AnimationClip>>{c.clip}));
    animator->SetSpeed(0);
    animator->Play("wave", 0, 0.25f);
    EXPECT_NEAR(c.ArmAngle(), 0, 1e-3f) << "posed by the next update";
    engine.Step(1.0 / 60);
    EXPECT_NEAR(c.ArmAngle(), 22.5f, 1e-3f);
    engine.Step(1.0 / 60);
    EXPECT_NEAR(c.ArmAngle(), 22.5f, 1e-3f) << "held at speed 0";
}

}  // namespace
}  // namespace platform
