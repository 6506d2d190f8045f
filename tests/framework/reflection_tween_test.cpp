/*
 * Checks tween steps that read and write members of scene objects through bound accessors. A tween
 * computes a value between from and to, writes it to its main member and to each extra member, and
 * reads its current value back from the main one. Some tests call the tween directly, others let a
 * player drive it by sampling or by playing over engine steps. The engine is created first in each
 * test, because the objects are made inside it.
 */
#include "framework/tween/reflection_tween.h"

#include <gtest/gtest.h>

#include "framework/tween/color_reflection_tween.h"
#include "framework/tween/float_reflection_tween.h"
#include "framework/tween/vector2_reflection_tween.h"
#include "framework/tween/vector3_reflection_tween.h"
#include "platform/engine.h"
#include "platform/tween/tween_player.h"

namespace {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;
using Tolm::ReflectionMember;

// A scene object with members of each tweened kind; `Glow` is a property (getter and setter).
class Panel : public platform::Component {
public:
    float alpha = 0;
    Vector2 offset;
    Vector3 size;
    float Glow() const { return glow_; }
    void SetGlow(float v) { glow_ = v; }

private:
    float glow_ = 0;
};

// Binds the public field by member pointer, so the tween works on the panel itself and a test can
// read the result straight from alpha.
ReflectionMember<float> AlphaOf(Panel* p) { return ReflectionMember<float>(p, "alpha", &Panel::alpha); }

TEST(ReflectionTweenTest, APlayerDrivesTheMainAndEveryExtraMember) {
    Engine engine;
    GameObject* object = GameObject::Create("Panel");
    Panel* main = object->AddComponent<Panel>();
    Panel* extra = GameObject::Create("Shadow")->AddComponent<Panel>();
    auto* player = object->AddComponent<platform::TweenPlayer>();
    auto* fade = object->AddComponent<FloatReflectionTween>();
    fade->valueFloat = AlphaOf(main);
    // The extra member goes through a getter and a setter while the main one is a plain field, so
    // one sample has to serve both kinds of binding.
    fade->extraValue.push_back(ReflectionMember<float>(
        extra, "glow", std::function<float(const Panel&)>(&Panel::Glow),
        std::function<void(Panel&, float)>(&Panel::SetGlow)));
    fade->from = 0;
    fade->to = 1;
    player->SetDuration(1);
    player->AddStep(*fade);

    // A quarter of the way from 0 to 1 gives 0.25 in both members.
    player->Sample(0.25f);
    EXPECT_FLOAT_EQ(main->alpha, 0.25f);
    EXPECT_FLOAT_EQ(extra->Glow(), 0.25f);
    EXPECT_FLOAT_EQ(fade->Current(), 0.25f);
}

TEST(ReflectionTweenTest, InterpolateIsUnclampedAndComponentWise) {
    Engine engine;
    Panel* panel = GameObject::Create("Panel")->AddComponent<Panel>();
    auto* move = panel->gameObject().AddComponent<Vector3ReflectionTween>();
    move->valueVector3 = ReflectionMember<Vector3>(panel, "size", &Panel::size);
    move->from = Vector3(0, 10, -2);
    move->to = Vector3(10, 20, 2);
    move->toggle = {true, false, true};  // scene data: every component is written anyway
    // A factor above 1 overshoots instead of stopping at the end: 0 + 10 * 1.5 = 15, 10 + 10 * 1.5
    // = 25 and -2 + 4 * 1.5 = 4.
    move->Interpolate(1.5f);
    EXPECT_EQ(panel->size, Vector3(15, 25, 4));

    auto* slide = panel->gameObject().AddComponent<Vector2ReflectionTween>();
    slide->valueVector2 = ReflectionMember<Vector2>(panel, "offset", &Panel::offset);
    slide->from = Vector2(1, 1);
    slide->to = Vector2(3, 5);
    // A negative factor goes back past the start: 1 + 2 * -0.5 = 0 and 1 + 4 * -0.5 = -1.
    slide->Interpolate(-0.5f);
    EXPECT_EQ(panel->offset, Vector2(0, -1));

    EXPECT_EQ(slide->Addictive(Vector2(1, 2), Vector2(3, 4)), Vector2(4, 6));
}

TEST(ReflectionTweenTest, AGoneMainTargetReadsZeroAndTheExtrasStillGetWritten) {
    Engine engine;
    GameObject* doomed = GameObject::Create("Doomed");
    Panel* main = doomed->AddComponent<Panel>();
    main->alpha = 0.7f;
    Panel* extra = GameObject::Create("Extra")->AddComponent<Panel>();
    auto* fade = GameObject::Create("Tween")->AddComponent<FloatReflectionTween>();
    fade->valueFloat = AlphaOf(main);
    fade->extraValue.push_back(AlphaOf(extra));
    // Read once while the target lives, so the zero read later is known to come from its loss and
    // not from a broken binding.
    EXPECT_FLOAT_EQ(fade->Current(), 0.7f);

    platform::Destroy(doomed);
    // Gives the engine a frame to finish the destruction before the binding is used again.
    engine.Step(0.1);
    EXPECT_EQ(fade->Current(), 0.0f);
    // Writing passes over the lost main member without failing and carries on with the extras.
    fade->SetCurrent(0.4f);
    EXPECT_FLOAT_EQ(extra->alpha, 0.4f);

    // A colour member with no readable target reads all-zero.
    auto* tint = fade->gameObject().AddComponent<ColorReflectionTween>();
    EXPECT_EQ(tint->Current(), Color(0, 0, 0, 0));
}

TEST(ReflectionTweenTest, RelativeModeOffsetsFromTheValueAtThePlayersStart) {
    Engine engine;
    Panel* panel = GameObject::Create("Panel")->AddComponent<Panel>();
    panel->alpha = 2;
    auto* player = panel->gameObject().AddComponent<platform::TweenPlayer>();
    auto* fade = panel->gameObject().AddComponent<FloatReflectionTween>();
    fade->valueFloat = AlphaOf(panel);
    fade->relative = true;
    fade->from = 0;
    fade->to = 4;
    player->SetDuration(1);
    player->AddStep(*fade);
    // The starting value 2 is taken when play begins, so the end value is 2 + 4 = 6 and not the
    // plain 4.
    player->PlayForward();
    // Twenty steps are 2 seconds, twice the duration, so the player has surely reached its end.
    // Still reading 6 also shows that the offset is added once and not again on each frame.
    for (int i = 0; i < 20; ++i) engine.Step(0.1);
    EXPECT_FLOAT_EQ(panel->alpha, 6.0f);
}

}  // namespace
