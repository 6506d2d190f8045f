// Skinning on the CPU: two bones moving their vertices, a vertex shared half and half, normals and
// tangents turning with the bones, the renderer's own space, and the set-up faults.
#include "platform/render/skinned_mesh_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace platform::render {
namespace {

void ExpectNear(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
    EXPECT_NEAR(got.z, want.z, 1e-5f);
}

struct TwoBones {
    TwoBones() {
        root = GameObject::Create("Root");
        bone0 = GameObject::Create("Bone0");
        bone0->transform().SetParent(&root->transform(), false);
        bone1 = GameObject::Create("Bone1");
        bone1->transform().SetParent(&bone0->transform(), false);
        bone1->transform().SetLocalPosition({0, 1, 0});
        skin = root->AddComponent<SkinnedMeshRenderer>();
        auto m = std::make_shared<Mesh>();
        m->vertices = {{0, 0, 0}, {0, 2, 0}, {0, 1.5f, 0}};
        m->normals = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
        m->tangents = {{0, 1, 0, -1}, {0, 1, 0, -1}, {0, 1, 0, -1}};
        m->boneWeights = {BoneWeight::One(0), BoneWeight::One(1), BoneWeight::Two(0, 0.5f, 1, 0.5f)};
        m->bindposes = {bone0->transform().WorldToLocalMatrix(), bone1->transform().WorldToLocalMatrix()};
        skin->sharedMesh = m;
        skin->bones = {&bone0->transform(), &bone1->transform()};
    }
    GameObject *root, *bone0, *bone1;
    SkinnedMeshRenderer* skin;
};

TEST(SkinnedMeshRendererTest, BonesMoveTheirVerticesNormalsAndTangentsInTheRenderersSpace) {
    Engine engine;
    TwoBones rig;
    Mesh baked;
    rig.skin->BakeMesh(baked);
    ExpectNear(baked.vertices[1], {0, 2, 0});  // at bind time nothing moves

    rig.bone1->transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    rig.skin->BakeMesh(baked);
    ExpectNear(baked.vertices[0], {0, 0, 0});
    ExpectNear(baked.vertices[1], {-1, 1, 0});
    // Half of (0, 1.5, 0) kept by bone 0 and half of (-0.5, 1, 0) turned by bone 1.
    ExpectNear(baked.vertices[2], {-0.25f, 1.25f, 0});
    ExpectNear(baked.normals[1], {0, 1, 0});
    ExpectNear(Vector3(baked.tangents[1].x, baked.tangents[1].y, baked.tangents[1].z), {-1, 0, 0});
    EXPECT_EQ(baked.tangents[1].w, -1) << "the handedness is kept";
    ExpectNear(baked.normals[0], {1, 0, 0});

    // Moving the whole character moves bones and renderer alike: the baked mesh stays the same.
    rig.root->transform().SetPosition({5, 0, 0});
    rig.root->transform().SetRotation(Quaternion::Euler(0, 30, 0));
    Mesh moved;
    rig.skin->BakeMesh(moved);
    ExpectNear(moved.vertices[1], {-1, 1, 0});
}

TEST(SkinnedMeshRendererTest, AMissingMeshOrBoneIsASetUpFaultAndAMeshWithoutWeightsStaysPut) {
    Engine engine;
    TwoBones rig;
    Mesh baked;
    rig.skin->bones.pop_back();
    EXPECT_THROW(rig.skin->BakeMesh(baked), std::logic_error);
    auto plain = std::make_shared<Mesh>();
    plain->vertices = {{1, 2, 3}};
    rig.skin->sharedMesh = plain;
    rig.skin->BakeMesh(baked);
    ExpectNear(baked.vertices[0], {1, 2, 3});
    rig.skin->sharedMesh = nullptr;
    EXPECT_THROW(rig.skin->BakeMesh(baked), std::logic_error);
}

}  // namespace
}  // namespace platform::render
