// The camera rig: its initial pose and fixed poses, the pose tweens and their timing, the hit
// shake, and the manager that finds the rig.
#include "home/hub/camera_controller.h"

#include <gtest/gtest.h>

#include "home/hub/camera_manager.h"
#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/math/quaternion.h"

namespace {

using platform::GameObject;
using platform::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Angle in degrees between the transform's rotation and `euler`.
float AngleTo(const platform::Transform& t, Vector3 euler, bool local) {
    // Measures one angle between quaternions, because different Euler triples can describe the
    // same rotation and would fail a comparison by component.
    return platform::Quaternion::Angle(local ? t.LocalRotation() : t.Rotation(), platform::Quaternion::Euler(euler));
}

// The rig as the main scene holds it: a pivot at the origin with the camera under it (the pivot
// turned so local and world poses differ), and the pack anchor under the camera.
class CameraRigTest : public ::testing::Test {
protected:
    // One step is 0.05 s, so the step counts below convert at 20 steps to the second: Step(6) is
    // 0.3 s.
    static constexpr double kFrame = 0.05;

    CameraRigTest() {
        GameObject* pivotObject = GameObject::Create("Pivot");
        pivotObject->transform().SetEulerAngles({0, 30, 0});
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->transform().SetParent(&pivotObject->transform());
        GameObject* rigObject = GameObject::Create("Rig");
        rig = rigObject->AddComponent<CameraController>();
        rig->_camera = cameraObject->AddComponent<platform::Camera>();
        rig->pivot = &pivotObject->transform();
        GameObject* pack = GameObject::Create("PackPoint");
        pack->transform().SetParent(&cameraObject->transform());
        // Ten units along the camera's own z axis, so the anchor would move with the camera for as
        // long as it stays its child.
        pack->transform().SetLocalPosition({0, 0, 10});
        rig->pointSpawnCardPack = &pack->transform();
        rig->pointSpawnCard = &GameObject::Create("CardPoint")->transform();
        rig->positionInit = {0, 200, -300};
        rig->rotationInit = {40, 0, 0};
    }
    platform::Transform& Cam() const { return rig->_camera->transform(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(kFrame);
    }

    platform::Engine engine;
    CameraController* rig = nullptr;
};

TEST_F(CameraRigTest, InitPutsTheCameraAtItsWorldPoseAndFreesThePackAnchorWhereItStands) {
    // The pose is checked in world space, although the camera is a child of the pivot.
    rig->Init();
    ExpectNear(Cam().Position(), rig->positionInit);
    EXPECT_LT(AngleTo(Cam(), rig->rotationInit, false), 0.01f);
    ExpectNear(rig->pivot->Position(), Vector3::zero);

    // Taken after Init has cut the parent link. The jump to the opening pose that follows would
    // carry the anchor along if it were still a child.
    const Vector3 packWorld = rig->pointSpawnCardPack->Position();
    EXPECT_EQ(rig->pointSpawnCardPack->Parent(), nullptr);
    rig->SetCamOpening();
    ExpectNear(rig->pointSpawnCardPack->Position(), packWorld);  // no longer follows the camera
}

TEST_F(CameraRigTest, BackToMainAfterThePackOpeningRestoresPoseAndFarClip) {
    rig->Init();
    rig->SetCamOpening();
    // The opening pose also pulls the far plane in to 250, so the way back has to restore 1350 as
    // well as position and rotation.
    EXPECT_EQ(rig->_camera->farClipPlane, 250.0f);
    ExpectNear(Cam().LocalPosition(), CameraController::kOpeningPosition);
    EXPECT_LT(AngleTo(Cam(), CameraController::kOpeningRotation, true), 0.01f);

    rig->SetCameraToMain();
    EXPECT_EQ(rig->_camera->farClipPlane, 1350.0f);
    ExpectNear(Cam().Position(), rig->positionInit);
    EXPECT_LT(AngleTo(Cam(), rig->rotationInit, false), 0.01f);
}

TEST_F(CameraRigTest, TheBattlePoseIsALocalPositionWithAWorldRotation) {
    // With the pivot turned by 30 degrees, a battle rotation applied in local space would end 30
    // degrees away from the expected world rotation, so a mix-up of the two spaces shows.
    rig->pivot->SetEulerAngles({0, 30, 0});
    rig->SetCameraBattleMode();
    ExpectNear(Cam().LocalPosition(), CameraController::kBattlePosition);
    EXPECT_LT(AngleTo(Cam(), CameraController::kBattleRotation, false), 0.01f);
}

TEST_F(CameraRigTest, TheOpeningTweenWaitsThenMovesOnThePhysicsStepAndOnlyThenNarrowsTheClip) {
    rig->Init();
    const Vector3 start = Cam().LocalPosition();
    int done = 0;
    // The callback counts its calls, so the checks catch both an early call and a repeated one.
    rig->TweenCamOpening([&] { ++done; });
    Step(6);  // 0.3 s: still waiting
    ExpectNear(Cam().LocalPosition(), start);
    // 36 steps in all, 1.8 s, which is just short of the end at 1.85 s. The far plane reads 1000
    // during the move, and 250 only once the callback has run.
    Step(30);  // 1.8 s: moving
    EXPECT_EQ(done, 0);
    EXPECT_EQ(rig->_camera->farClipPlane, 1000.0f);
    // 39 steps make 1.95 s, the first check after the end of the tween.
    Step(3);  // past 1.85 s
    EXPECT_EQ(done, 1);
    EXPECT_EQ(rig->_camera->farClipPlane, 250.0f);
    ExpectNear(Cam().LocalPosition(), CameraController::kOpeningPosition);
    EXPECT_LT(AngleTo(Cam(), CameraController::kOpeningRotation, true), 0.01f);

    // On the physics step: nothing moves while game time is stopped.
    rig->SetCameraToMain();
    const Vector3 atMain = Cam().LocalPosition();
    // Stopping game time also stops the physics step that drives the tween. The 60 frames below
    // cover 3 s, longer than the whole 1.85 s tween, so a tween on unscaled time would show.
    engine.Time().SetTimeScale(0);
    rig->TweenCamOpening();
    Step(60);
    ExpectNear(Cam().LocalPosition(), atMain);
}

TEST_F(CameraRigTest, TheFillCardAndMainTweensReachTheirPosesOnTime) {
    rig->Init();
    rig->TweenCameraFillCard();
    // Read after the tween was started but before a frame has run. The check 9 steps later, at
    // 0.45 s, shows that the camera is still waiting there.
    const Vector3 start = Cam().LocalPosition();
    Step(9);
    ExpectNear(Cam().LocalPosition(), start);
    // 31 steps in all, 1.55 s, by which time the tween must have finished.
    Step(22);
    ExpectNear(Cam().LocalPosition(), CameraController::kFillCardPosition);
    EXPECT_LT(AngleTo(Cam(), CameraController::kFillCardRotation, true), 0.01f);

    // Puts the camera away from the main pose and the far plane at 250, so the tween back has
    // something to change.
    rig->SetCamOpening();
    rig->TweenCameraToMain();
    // Checked before a frame runs: the way back widens the far plane at the start, while the
    // opening tween narrows it only at the end.
    EXPECT_EQ(rig->_camera->farClipPlane, 1350.0f);
    Step(21);
    // The tween's target is compared as a local pose, whereas SetCameraToMain is checked in world
    // space.
    ExpectNear(Cam().LocalPosition(), rig->positionInit);
    EXPECT_LT(AngleTo(Cam(), rig->rotationInit, true), 0.01f);
}

// Regression: a shake started over a running one took its tilt as the rest rotation, so the
// camera stayed tilted after both ended.
TEST_F(CameraRigTest, ShakesInARowStartFromTheOriginAndLeaveThePivotUnrotated) {
    // The fixture turns the pivot by 30 degrees. Here the rest rotation must be identity, because
    // the tilt is measured against it.
    rig->pivot->SetEulerAngles(Vector3::zero);
    rig->pivot->SetPosition({4, 4, 4});
    rig->ShakeCamera(0.5f, 20);
    // Checked before a step: starting a shake moves the pivot to the origin at once.
    ExpectNear(rig->pivot->Position(), Vector3::zero);
    Step(3);
    // After 0.15 s of a 0.5 s shake the pivot must really be tilted, or the second shake would
    // start from rest and prove nothing.
    EXPECT_GT(platform::Quaternion::Angle(rig->pivot->Rotation(), platform::Quaternion::identity), 0.01f);
    rig->pivot->SetPosition({1, 0, 0});
    rig->ShakeCamera(0.5f, 20);
    ExpectNear(rig->pivot->Position(), Vector3::zero);
    // 20 steps are 1 s, twice the length of the second shake, so both shakes are over.
    Step(20);
    EXPECT_LT(platform::Quaternion::Angle(rig->pivot->Rotation(), platform::Quaternion::identity), 0.01f);
    ExpectNear(rig->pivot->Position(), Vector3::zero);
}

TEST_F(CameraRigTest, TheManagerFindsTheRigOnStartAndHandsOutItsAnchors) {
    auto* manager = GameObject::Create("CameraManager")->AddComponent<CameraManager>();
    // The first step runs the manager's start. The test does not call Init itself, so the initial
    // pose checked at the end is also the result of this step.
    Step();
    EXPECT_EQ(manager->Cam.Get(), rig);
    EXPECT_EQ(manager->GetPointSpawnCard(), rig->pointSpawnCard.Get());
    EXPECT_EQ(manager->GetPointSpawnCardPack(), rig->pointSpawnCardPack.Get());
    ExpectNear(Cam().Position(), rig->positionInit);
}

TEST(CameraManagerTest, WithoutARigItLogsAndHasNoAnchors) {
    platform::Engine engine;
    // Created before the step so that it catches the error logged when no rig is found.
    platform::CapturingLogSink log;
    // The test places no manager of its own and relies on Instance to supply one.
    auto* manager = CameraManager::Instance();
    engine.Step(0.05);
    EXPECT_EQ(manager->GetPointSpawnCard(), nullptr);
    EXPECT_EQ(manager->GetPointSpawnCardPack(), nullptr);
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().level, platform::LogLevel::Error);
}

}  // namespace
