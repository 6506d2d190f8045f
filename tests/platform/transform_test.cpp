// Transforms: local and world pose, re-parenting, point transforms, sibling order.

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/transform.h"

namespace platform {
namespace {

// Compares by component so that a failure names the axis; the tolerance absorbs rounding in the
// rotation maths.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The engine must stay the first member: members are initialised in declaration order, and the two
// references create their objects while the engine exists. The child starts as a root, so a test
// chooses how to attach it.
struct Rig {
    Engine engine;
    Transform& parent = GameObject::Create("parent")->GetTransform();
    Transform& child = GameObject::Create("child")->GetTransform();
    Rig() {
        parent.SetLocalPosition(Vector3(1, 2, 3));
        parent.SetLocalRotation(Quaternion::Euler(0, 90, 0));
        parent.SetLocalScale(Vector3(2, 2, 2));
    }
};

TEST(TransformTest, WorldPoseComposesPositionRotationAndScaleOfTheParentChain) {
    Rig rig;
    rig.child.SetParent(&rig.parent, false);
    rig.child.SetLocalPosition(Vector3(0, 0, 1));
    // The parent turns +z to +x and doubles it.
    ExpectNear(rig.child.Position(), Vector3(3, 2, 3));
    ExpectNear(rig.child.Forward(), Vector3(1, 0, 0));
    ExpectNear(rig.child.Right(), Vector3(0, 0, -1));
    ExpectNear(rig.child.Up(), Vector3(0, 1, 0));
    ExpectNear(rig.child.LossyScale(), Vector3(2, 2, 2));
    ExpectNear(rig.parent.TransformPoint(Vector3(0, 0, 1)), Vector3(3, 2, 3));
    ExpectNear(rig.parent.InverseTransformPoint(Vector3(3, 2, 3)), Vector3(0, 0, 1));
    // A direction is only turned and keeps its length, while a vector is also scaled, giving 2
    // instead of 1. Neither adds the parent's position.
    ExpectNear(rig.parent.TransformDirection(Vector3(0, 0, 1)), Vector3(1, 0, 0));
    ExpectNear(rig.parent.TransformVector(Vector3(0, 0, 1)), Vector3(2, 0, 0));
    ExpectNear(rig.parent.InverseTransformVector(Vector3(2, 0, 0)), Vector3(0, 0, 1));
    ExpectNear(rig.child.LocalToWorldMatrix().MultiplyPoint3x4(Vector3()), rig.child.Position());

    // The offset from the parent is (0, 0, 2). Undoing the quarter turn gives (-2, 0, 0), and
    // halving it for the scale gives (-1, 0, 0).
    rig.child.SetPosition(Vector3(1, 2, 5));
    ExpectNear(rig.child.LocalPosition(), Vector3(-1, 0, 0));
    // To face along the world axes, the child must cancel the parent's 90 degrees with -90, which
    // reads back as 270.
    rig.child.SetRotation(Quaternion::identity);
    ExpectNear(rig.child.LocalEulerAngles(), Vector3(0, 270, 0));
}

TEST(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalValuesAsAsked) {
    Rig rig;
    rig.child.SetLocalPosition(Vector3(5, 0, 0));
    // With true the world pose stays, so the local scale becomes 1 / 2 = 0.5 to cancel the
    // parent's 2.
    rig.child.SetParent(&rig.parent, true);
    ExpectNear(rig.child.Position(), Vector3(5, 0, 0));
    ExpectNear(rig.child.LossyScale(), Vector3(1, 1, 1));
    ExpectNear(rig.child.LocalScale(), Vector3(0.5f, 0.5f, 0.5f));

    // With false the local values stay, and without a parent they are the world values.
    rig.child.SetParent(nullptr, false);
    ExpectNear(rig.child.LocalPosition(), rig.child.Position());
    EXPECT_EQ(rig.child.Parent(), nullptr);
    EXPECT_EQ(&rig.child.gameObject().GetScene(), &rig.engine.Scenes().ActiveScene());
}

TEST(TransformTest, ReparentingUpdatesActivityAndRefusesCycles) {
    Rig rig;
    // An inactive parent makes the child inactive in the hierarchy but leaves the child's own flag
    // set, so detaching it is enough to bring it back.
    rig.parent.gameObject().SetActive(false);
    rig.child.SetParent(&rig.parent);
    EXPECT_FALSE(rig.child.gameObject().ActiveInHierarchy());
    EXPECT_TRUE(rig.child.gameObject().ActiveSelf());
    rig.child.SetParent(nullptr);
    EXPECT_TRUE(rig.child.gameObject().ActiveInHierarchy());
    rig.child.SetParent(&rig.parent);
    // A programming fault: asserted in debug builds, refused with an error line in release.
    EXPECT_DEBUG_DEATH(rig.parent.SetParent(&rig.child), "its own descendant");
    // In debug builds the death check runs its statement in a child process. In release it runs
    // here, so these lines check that the refused call left both links alone.
    EXPECT_EQ(rig.parent.Parent(), nullptr);
    EXPECT_EQ(rig.child.Parent(), &rig.parent);
}

TEST(TransformTest, SiblingOrderAndPathLookup) {
    Engine engine;
    Transform& root = GameObject::Create("root")->GetTransform();
    std::vector<Transform*> kids;
    for (const char* name : {"a", "b", "c"}) {
        kids.push_back(&GameObject::Create(name)->GetTransform());
        kids.back()->SetParent(&root);
    }
    GameObject::Create("deep")->GetTransform().SetParent(kids[1]);
    // The first call gives c, a, b and the repeat changes nothing. Index 99 is then clamped to the
    // last place, which moves a behind b: c, b, a.
    kids[2]->SetAsFirstSibling();
    kids[2]->SetAsFirstSibling();
    kids[0]->SetSiblingIndex(99);
    auto names = [&] {
        std::string out;
        for (std::size_t i = 0; i < root.ChildCount(); ++i) out += root.GetChild(i).Name();
        return out;
    };
    EXPECT_EQ(names(), "cba");
    EXPECT_EQ(kids[1]->GetSiblingIndex(), 1u);
    EXPECT_EQ(root.Find("b/deep")->Name(), "deep");
    EXPECT_EQ(root.Find("b/missing"), nullptr);
    EXPECT_EQ(&root.Find("b/deep")->Root(), &root);
    EXPECT_TRUE(root.Find("b/deep")->IsChildOf(*kids[1]));
    EXPECT_FALSE(kids[0]->IsChildOf(*kids[1]));
}

}  // namespace
}  // namespace platform
