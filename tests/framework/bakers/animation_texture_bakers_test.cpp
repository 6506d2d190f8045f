// The animation texture bakers over a two-bone character whose upper bone bends 90 degrees in a
// second: texture names and sizes, the frame count of a clip, the kernel's dispatch, and known
// vertex positions, normals and tangents read back from the textures, for the three ways of
// driving the animation; then a 1000-vertex mesh, the set-up faults and the read-back formats.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "framework/bakers/animation_clip_texture_baker.h"
#include "framework/bakers/animation_texture_baker.h"
#include "framework/bakers/animator_texture_baker.h"
#include "framework/bakers/info_tex_gen.h"
#include "framework/bakers/internal/clip_bake.h"
#include "framework/bakers/render_texture_to_texture2d.h"
#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;
using namespace platform::render;

// "Character" with the bones Root -> Root/Bone1 (one unit up) and a body of three vertices: at the
// foot (Root), at the tip (Bone1) and between them, shared half and half.
struct Character {
    Character() {
        object = GameObject::Create("Character");
        GameObject* root = GameObject::Create("Root");
        root->transform().SetParent(&object->transform(), false);
        bone1 = GameObject::Create("Bone1");
        bone1->transform().SetParent(&root->transform(), false);
        // The bend turns about this point at y = 1. The tip at y = 2 lies one unit from it and the
        // shared vertex at y = 1.5 half a unit, which gives the radii used in ExpectBend.
        bone1->transform().SetLocalPosition({0, 1, 0});
        GameObject* body = GameObject::Create("Body");
        body->transform().SetParent(&object->transform(), false);
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{0, 0, 0}, {0, 2, 0}, {0, 1.5f, 0}};
        // Normals lie along x and tangents along y, so a turn about z moves both and the two
        // textures cannot be mistaken for each other.
        mesh->normals = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
        mesh->tangents = {{0, 1, 0, 1}, {0, 1, 0, 1}, {0, 1, 0, 1}};
        // The third vertex is the mean of what its two bones make of it. At a right angle Root
        // keeps it at (0, 1.5) and Bone1 takes it to (-0.5, 1), so it ends at (-0.25, 1.25).
        mesh->boneWeights = {BoneWeight::One(0), BoneWeight::One(1), BoneWeight::Two(0, 0.5f, 1, 0.5f)};
        // Bind poses are the inverse matrices of the bones at rest, so they are taken after Bone1
        // has been placed and before a clip turns it. Taken earlier, they would shift the vertices
        // that follow Bone1.
        mesh->bindposes = {root->transform().WorldToLocalMatrix(), bone1->transform().WorldToLocalMatrix()};
        auto* skin = body->AddComponent<SkinnedMeshRenderer>();
        skin->sharedMesh = mesh;
        skin->bones = {&root->transform(), &bone1->transform()};
        bend = Clip("bend", 1.0f);
    }
    // Bone1 turning 0..90 degrees about z over `length` seconds.
    static std::shared_ptr<platform::AnimationClip> Clip(std::string name, float length) {
        auto clip = std::make_shared<platform::AnimationClip>(std::move(name), length);
        // The path starts below the animated object, so it must match the names given to the bones
        // in the constructor.
        clip->SetRotationKeys("Root/Bone1", {{0, Quaternion::identity}, {length, Quaternion::Euler(0, 0, 90)}});
        return clip;
    }
    // Plain pointers to scene objects: a test creates its Engine before its Character.
    GameObject* object;
    GameObject* bone1;
    std::shared_ptr<platform::AnimationClip> bend;
};

void ExpectTexel(const ReadableTexture& t, int x, int y, Vector3 want) {
    SCOPED_TRACE(::testing::Message() << "column " << x << ", row " << y);
    // Half floats between 1 and 2 lie about 0.001 apart, so the margin of 0.002 covers their
    // rounding. Alpha is compared exactly because it tells a baked texel, 1, from a clear one, 0.
    const Color c = t.GetPixel(x, y);
    EXPECT_NEAR(c.r, want.x, 2e-3f);
    EXPECT_NEAR(c.g, want.y, 2e-3f);
    EXPECT_NEAR(c.b, want.z, 2e-3f);
    EXPECT_EQ(c.a, 1.f);
}

// Row f of the bend clip baked at 32 frames a second: the tip turned by 90 * f / 32 degrees.
void ExpectBend(BakedClip& baked) {
    // In these textures a column is a vertex and a row is a frame.
    const ReadableTexture pos = RenderTextureToTexture2D::Convert(*baked.position);
    const ReadableTexture norm = RenderTextureToTexture2D::Convert(*baked.normal);
    const ReadableTexture tan = RenderTextureToTexture2D::Convert(*baked.tangent);
    ASSERT_EQ(pos.width(), 4) << "three vertices: the next power of two";
    ASSERT_EQ(pos.height(), 32);
    EXPECT_EQ(pos.format(), TextureFormat::RGBAHalf);
    // Row 31 is the last one and stands at 90 * 31 / 32, about 87.2 degrees: a row holds the pose
    // at the start of its frame, so the full 90 degrees is not in the texture.
    for (int f : {0, 8, 16, 31}) {
        // The angle in radians. Row 16 is 45 degrees, which puts the tip at about (-0.707, 1.707).
        const float a = 90.f * static_cast<float>(f) / 32.f * std::numbers::pi_v<float> / 180.f;
        // The first vertex follows Root alone, which the clip doesn't move.
        ExpectTexel(pos, 0, f, {0, 0, 0});
        ExpectTexel(pos, 1, f, {-std::sin(a), 1 + std::cos(a), 0});
        ExpectTexel(pos, 2, f, {-0.25f * std::sin(a), 1.25f + 0.25f * std::cos(a), 0});
        ExpectTexel(norm, 1, f, {std::cos(a), std::sin(a), 0});
        ExpectTexel(tan, 1, f, {-std::sin(a), std::cos(a), 0});
        EXPECT_EQ(pos.GetPixel(3, f).a, 0.f) << "the column past the last vertex stays clear";
    }
}

TEST(FrameCountTest, IsTheNextPowerOfTwoOfTwentyAFrameASecond) {
    // The length is divided by 0.05 s, cut to a whole number and raised to a power of two. 1.0 s
    // gives 20 and then 32; 0.06 s gives 1.2, cut to 1; 0.04 s gives 0.8, cut to 0, which stays 0.
    struct Case {
        float length;
        int frames;
    } cases[] = {{1.0f, 32}, {0.5f, 16}, {0.06f, 1}, {0.04f, 0}, {2.0f, 64}, {0, 0}};
    for (const Case& c : cases) EXPECT_EQ(bakers::internal::FrameCount(c.length), c.frames) << c.length;
    EXPECT_EQ(bakers::internal::NextPowerOfTwo(1000), 1024);
    // A number that is already a power of two is kept and not doubled.
    EXPECT_EQ(bakers::internal::NextPowerOfTwo(1024), 1024);
}

TEST(AnimationClipTextureBakerTest, BakesEachClipIntoNamedTexturesWithKnownVertexPositions) {
    platform::Engine engine;
    platform::CapturingLogSink logs;
    Character character;
    auto* baker = character.object->AddComponent<AnimationClipTextureBaker>();
    baker->infoTexGen = MakeInfoTexGen();
    // These lengths give 32 frames, one frame and none. A clip without frames gets no entry, so an
    // index into Baked() need not be the same as the index into clips.
    baker->clips = {character.bend, Character::Clip("flick", 0.06f), Character::Clip("blink", 0.04f)};
    // This baker does its work inside the call, so no frame is stepped; the other two need the
    // engine to run.
    baker->Bake();
    ASSERT_EQ(baker->Baked().size(), 2u) << "the clip under 0.05 s is left out";
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Warning, "'blink' is shorter than 0.05 s"));
    BakedClip bend = baker->Baked()[0];
    EXPECT_EQ(bend.position->name, "Character.bend.posTex");
    EXPECT_EQ(bend.normal->name, "Character.bend.normTex");
    EXPECT_EQ(bend.tangent->name, "Character.bend.tanTex");
    EXPECT_EQ(bend.position->format(), RenderTextureFormat::ARGBHalf);
    EXPECT_TRUE(bend.position->enableRandomWrite);
    EXPECT_EQ(bend.position->depth(), 0);
    // One record for each vertex in each frame, 96 here; the unused fourth column is not counted.
    EXPECT_EQ(bend.recordCount, 32 * 3);
    ExpectBend(bend);
    EXPECT_EQ(baker->Baked()[1].frames, 1);
    const auto& dispatch = baker->infoTexGen->Dispatches()[0];
    EXPECT_EQ(dispatch.kernel, "CSMain");
    // The group counts fit n / 8 + 1 in whole numbers: 3 vertices give 0 + 1 and 32 frames give 4
    // + 1.
    EXPECT_EQ((std::array{dispatch.groupsX, dispatch.groupsY, dispatch.groupsZ}), (std::array{1, 5, 1}));

    baker->Reset();  // no animation component, no animator: the list stays
    EXPECT_EQ(baker->clips.size(), 3u);
    character.object->AddComponent<platform::Animation>()->AddClip(character.bend, "bend");
    // With an animation component present, Reset replaces the list by that component's clips, so
    // the two short clips are gone.
    baker->Reset();
    EXPECT_EQ(baker->clips, (std::vector<std::shared_ptr<const platform::AnimationClip>>{character.bend}));
}

TEST(AnimationTextureBakerTest, BakesEveryStateOfTheClipListAnimationAtStart) {
    platform::Engine engine;
    Character character;
    auto* animation = character.object->AddComponent<platform::Animation>();
    animation->AddClip(character.bend, "bend");
    animation->AddClip(Character::Clip("nod", 0.5f), "nod");
    auto* baker = character.object->AddComponent<AnimationTextureBaker>();
    baker->infoTexGen = MakeInfoTexGen();
    // Baking happens at start, within this first step, so the clips and the shader have to be in
    // place before it.
    engine.Step(1.0 / 60);
    ASSERT_EQ(baker->Baked().size(), 2u);
    BakedClip bend = baker->Baked()[0];
    // The suffix here is tangentTex, where AnimationClipTextureBaker uses tanTex. Code that finds
    // textures by name has to know which baker made them.
    EXPECT_EQ(bend.tangent->name, "Character.bend.tangentTex");
    ExpectBend(bend);
    EXPECT_EQ(baker->Baked()[1].position->name, "Character.nod.posTex");
    // 0.5 s gives 10 frames, raised to 16.
    EXPECT_EQ(baker->Baked()[1].frames, 16);
}

TEST(AnimatorTextureBakerTest, StepsTheAnimatorAFrameAtATimeAndLeavesItStopped) {
    platform::Engine engine;
    Character character;
    auto* animator = character.object->AddComponent<platform::Animator>();
    animator->AddState("bend", 1.0f).motion = character.bend;
    auto* baker = character.object->AddComponent<AnimatorTextureBaker>();
    baker->infoTexGen = MakeInfoTexGen();
    int frames = 0;
    // This baker works over many engine frames. The cap of 100 ends the loop if it never finishes,
    // and the assertion below then reports it.
    while (!baker->Finished() && frames < 100) {
        engine.Step(1.0 / 60);
        ++frames;
    }
    ASSERT_TRUE(baker->Finished());
    EXPECT_GE(frames, 33) << "one frame to start the clip and one per baked frame";
    // The animator is left at speed 0, so code that wants to play it after a bake has to set the
    // speed again.
    EXPECT_EQ(animator->Speed(), 0.f);
    ASSERT_EQ(baker->Baked().size(), 1u);
    BakedClip bend = baker->Baked()[0];
    EXPECT_EQ(bend.normal->name, "Character.bend.normTex");
    // The rows must match those of the other bakers although the engine steps by 1/60 s and the
    // rows lie 1/32 s apart.
    ExpectBend(bend);
}

TEST(AnimationBakersTest, AThousandVerticesGiveTexturesOf1024WithOneRecordPerVertexAndFrame) {
    platform::Engine engine;
    GameObject* object = GameObject::Create("Crowd");
    auto mesh = std::make_shared<Mesh>();
    // Vertex i lies at (i % 10, i / 10) in whole numbers, so no two share a place and a wrong
    // column would show. Vertex 999 lies at (9, 99).
    for (int i = 0; i < 1000; ++i) mesh->vertices.push_back({static_cast<float>(i % 10), static_cast<float>(i / 10), 0});
    // The mesh has no bones, weights or normals, and its baked positions are expected to equal its
    // own vertices.
    object->AddComponent<SkinnedMeshRenderer>()->sharedMesh = mesh;
    auto* baker = object->AddComponent<AnimationClipTextureBaker>();
    baker->infoTexGen = MakeInfoTexGen();
    baker->clips = {std::make_shared<platform::AnimationClip>("still", 1.0f)};
    baker->Bake();
    ASSERT_EQ(baker->Baked().size(), 1u);
    BakedClip still = baker->Baked()[0];
    EXPECT_EQ(still.position->width(), 1024);
    EXPECT_EQ(still.position->height(), 32);
    EXPECT_EQ(still.recordCount, 32 * 1000);
    const auto& dispatch = baker->infoTexGen->Dispatches().back();
    // 1000 / 8 + 1 = 126 groups: the count follows the vertices and not the 1024 columns, which
    // would give 129.
    EXPECT_EQ((std::array{dispatch.groupsX, dispatch.groupsY, dispatch.groupsZ}), (std::array{126, 5, 1}));
    const ReadableTexture pos = RenderTextureToTexture2D::Convert(*still.position);
    ExpectTexel(pos, 999, 31, {9, 99, 0});
    // Column 1000 is the first one past the last vertex; the 24 columns from there on are padding.
    EXPECT_EQ(pos.GetPixel(1000, 0).a, 0.f);
}

TEST(AnimationBakersTest, AMissingPieceIsASetUpFault) {
    platform::Engine engine;
    platform::CapturingLogSink logs;
    Character character;
    auto* clipBaker = character.object->AddComponent<AnimationClipTextureBaker>();
    clipBaker->clips = {character.bend};
    EXPECT_THROW(clipBaker->Bake(), std::logic_error) << "no infoTexGen";
    clipBaker->infoTexGen = std::make_shared<ComputeShader>();
    // std::invalid_argument derives from std::logic_error, so the check above would accept either
    // type, while this one asks for the narrower.
    EXPECT_THROW(clipBaker->Bake(), std::invalid_argument) << "a program without CSMain";

    GameObject* bare = GameObject::Create("Bare");
    auto* bareBaker = bare->AddComponent<AnimationClipTextureBaker>();
    bareBaker->infoTexGen = MakeInfoTexGen();
    EXPECT_THROW(bareBaker->Bake(), std::logic_error) << "no skinned mesh";

    character.object->AddComponent<AnimationTextureBaker>()->infoTexGen = MakeInfoTexGen();
    character.object->AddComponent<AnimatorTextureBaker>()->infoTexGen = MakeInfoTexGen();
    // These two bakers run inside the engine's step, where their exceptions are logged and don't
    // reach the test. That is why the log is read here and EXPECT_THROW is not used.
    engine.Step(1.0 / 60);
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Exception, "has no animation component"));
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Exception, "has no animator"));
}

TEST(RenderTextureToTexture2DTest, ReadsBackInTheMatchingFormatAndWarnsForOthers) {
    platform::CapturingLogSink logs;
    // RFloat, in the last row, has no readable format of its own kind here: it falls back to
    // ARGB32, and the copy must still have the right size.
    struct Case {
        RenderTextureFormat from;
        TextureFormat to;
    } cases[] = {{RenderTextureFormat::ARGB32, TextureFormat::ARGB32},
                 {RenderTextureFormat::ARGBHalf, TextureFormat::RGBAHalf},
                 {RenderTextureFormat::ARGBFloat, TextureFormat::RGBAFloat},
                 {RenderTextureFormat::ARGBInt, TextureFormat::RGBA32},
                 {RenderTextureFormat::RFloat, TextureFormat::ARGB32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from));
        RenderTexture rt(8, 4, 0, c.from);
        rt.Create();
        const ReadableTexture copy = RenderTextureToTexture2D::Convert(rt);
        EXPECT_EQ(copy.format(), c.to);
        EXPECT_EQ(copy.width(), 8);
        EXPECT_EQ(copy.height(), 4);
        EXPECT_EQ(copy.mipmapCount(), 1);
        EXPECT_EQ(RenderTexture::active(), nullptr) << "the active target is cleared";
    }
    // The whole list is compared, so the five conversions must give exactly one warning. Its
    // spelling is part of the match, so the text can only change here and in the converter
    // together.
    EXPECT_EQ(logs.Messages(platform::LogLevel::Warning), std::vector<std::string>{"Unsuported RenderTextureFormat."});
}

}  // namespace
