/*
 * Checks the 2D and 3D direction helper, the layer mask test and the collision cast. The cast test
 * builds a column of walls under a collider and puts a closer object on an ignored layer, so both
 * the filter and the limit on hits show in one result.
 */
#include "framework/utils/physics_utils.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics_2d.h"
#include "platform/transform.h"

namespace {

using platform::Vector2;
using platform::Vector3;

TEST(PhysicsHelperTest, ReverseVectorIsAUnitDirectionOrZero) {
    EXPECT_EQ(PhysicsHelper::ReverseVector(Vector2(1, 1), Vector2(1, 1)), Vector2());
    // Points about a millionth apart count as equal, which avoids dividing by a tiny length.
    EXPECT_EQ(PhysicsHelper::ReverseVector(Vector3(1, 1, 1), Vector3(1, 1, 1.000001f)), Vector3());
    // The direction runs from the first point to the second: (0, -4) divided by its length 4 gives
    // (0, -1).
    Vector2 d = PhysicsHelper::ReverseVector(Vector2(1, 1), Vector2(1, -3));
    EXPECT_FLOAT_EQ(d.y, -1);
    Vector3 e = PhysicsHelper::ReverseVector(Vector3(0, 0, 0), Vector3(0, 0, 7));
    EXPECT_FLOAT_EQ(e.z, 1);
}

TEST(PhysicsHelperTest, LayerMaskTestAndCastsFilteredByCollisionSettings) {
    platform::Engine engine;
    platform::GameObject* mover = platform::GameObject::Create("Mover");
    auto* collider = mover->AddComponent<platform::BoxCollider2D>();
    // The mask holds one bit per layer, and a new object is on layer 0.
    EXPECT_TRUE(PhysicsHelper::IsInLayerMask(*mover, 1 << 0));
    EXPECT_FALSE(PhysicsHelper::IsInLayerMask(*mover, 1 << 8));

    int ignored = platform::LayerMask::Define("PhysicsHelperIgnored");
    for (int i = 0; i < 12; ++i) {
        platform::GameObject* wall = platform::GameObject::Create("Wall");
        // The walls stand at y = -2 to -13, all within the cast's 20 units, so only the limit can
        // cut 12 hits to 10.
        wall->transform().SetPosition({0, -2.0f - i, 0});
        wall->AddComponent<platform::BoxCollider2D>();
    }
    platform::GameObject* hidden = platform::GameObject::Create("Hidden");
    hidden->SetLayer(ignored);
    // Closer than the first wall, so without the filter it would be among the hits.
    hidden->transform().SetPosition({0, -1.8f, 0});
    hidden->AddComponent<platform::BoxCollider2D>();
    platform::Physics2D::IgnoreLayerCollision(platform::LayerMask::kDefaultLayer, ignored);

    auto hits = PhysicsHelper::CheckCollisions(*collider, {0, -1}, 20);
    EXPECT_EQ(hits.size(), 10u);  // at most 10
    for (const auto& hit : hits) EXPECT_EQ(hit.collider->gameObject().Name(), "Wall");
    // Layer collisions are set through a static call, so the pair is switched back on.
    platform::Physics2D::IgnoreLayerCollision(platform::LayerMask::kDefaultLayer, ignored, false);
}

}  // namespace
