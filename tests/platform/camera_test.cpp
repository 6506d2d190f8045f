// Cameras: projections both ways, rays through screen points, the view-volume test and the main
// camera.

#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render/screen.h"
#include "platform/transform.h"

namespace platform {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(1000, 500);
    GameObject* object = GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    camera = object->AddComponent<Camera>();
    camera->fieldOfView = 90;  // half height 1 at distance 1
  }
  void TearDown() override { Screen::SetSize(1080, 1920); }

  Engine engine;
  Camera* camera = nullptr;
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, PerspectiveProjectsAndUnprojects) {
  EXPECT_FLOAT_EQ(camera->Aspect(), 2);
  ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {500, 250, 10});
  ExpectNear(camera->WorldToViewportPoint({20, 10, 10}), {1, 1, 10});  // the top-right corner
  ExpectNear(camera->ScreenToWorldPoint({750, 375, 4}), {4, 2, 4});
  Ray ray = camera->ScreenPointToRay({750, 375, 0});
  ExpectNear(ray.origin + ray.direction * (Vector3::Dot(Vector3(4, 2, 4) - ray.origin, ray.direction)), {4, 2, 4});
}

TEST_F(CameraTest, ProjectionFollowsTheCameraTransform) {
  camera->transform().SetPosition({0, 10, 0});
  camera->transform().SetEulerAngles({90, 0, 0});  // looking straight down
  ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {500, 250, 10});
  Ray ray = camera->ScreenPointToRay({500, 250, 0});
  ExpectNear(ray.direction, {0, -1, 0});
  // Up on the screen is forward (+z) in the world when looking down.
  EXPECT_GT(camera->WorldToScreenPoint({0, 0, 5}).y, 250);
}

TEST_F(CameraTest, OrthographicKeepsSizeWithDistance) {
  camera->orthographic = true;
  camera->orthographicSize = 5;
  ExpectNear(camera->WorldToScreenPoint({10, 5, 3}), {1000, 500, 3});
  ExpectNear(camera->WorldToScreenPoint({10, 5, 300}), {1000, 500, 300});
  Ray ray = camera->ScreenPointToRay({0, 0, 0});
  ExpectNear(ray.origin, {-10, -5, camera->nearClipPlane});
  ExpectNear(ray.direction, {0, 0, 1});
}

TEST_F(CameraTest, VisibilityOfPointsAndBoxes) {
  struct Case {
    const char* label;
    Vector3 point;
    bool visible;
  };
  const Case cases[] = {
      {"ahead", {0, 0, 10}, true},          {"behind", {0, 0, -10}, false},
      {"nearer than the near plane", {0, 0, 0.1f}, false},
      {"beyond the far plane", {0, 0, 2000}, false},
      {"just inside a side", {19.9f, 0, 10}, true}, {"just outside a side", {20.1f, 0, 10}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(camera->IsVisible(c.point), c.visible);
  }
  EXPECT_TRUE(camera->IsVisible(Bounds({21, 0, 10}, {4, 4, 4})));  // straddles the side
  EXPECT_FALSE(camera->IsVisible(Bounds({30, 0, 10}, {4, 4, 4})));
  EXPECT_FALSE(camera->IsVisible(Bounds({0, 0, -10}, {4, 4, 4})));
}

// The main camera is kept between calls: each change that decides it must show at the next call.
TEST_F(CameraTest, MainSeesEveryChangeAtOnce) {
  ASSERT_EQ(Camera::Main(), camera);
  GameObject* holder = GameObject::Create("Holder");
  camera->gameObject().transform().SetParent(&holder->transform());
  holder->SetActive(false);  // re-parented under an inactive object: no longer main
  EXPECT_EQ(Camera::Main(), nullptr);
  holder->SetActive(true);
  EXPECT_EQ(Camera::Main(), camera);
  camera->gameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  camera->gameObject().SetActive(true);
  camera->gameObject().SetTag("Untagged");
  EXPECT_EQ(Camera::Main(), nullptr);

  // A camera added and then tagged takes over; removing it leaves none.
  GameObject* added = GameObject::Create("Added Camera");
  Camera* second = added->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), nullptr);
  added->SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), second);
  Destroy(added);
  engine.Step(0.01);
  EXPECT_EQ(Camera::Main(), nullptr);
  camera->gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), camera);
  Destroy(camera);
  engine.Step(0.01);
  EXPECT_EQ(Camera::Main(), nullptr);
}

// Asks for the main camera when enabled, as a canvas taking the scene camera does.
class MainOnEnable : public Component {
 public:
  void OnEnable() override { seen = Camera::Main(); }
  Camera* seen = nullptr;
};

// A scene part whose first child asks for the main camera before the camera after it is active:
// the answer found mid-activation must not outlive it.
TEST_F(CameraTest, MainAskedDuringAnActivationIsNotKeptAfterIt) {
  camera->gameObject().SetTag("Untagged");
  GameObject* part = GameObject::Create("Part");
  part->SetActive(false);
  GameObject* asker = GameObject::Create("Asker");
  asker->transform().SetParent(&part->transform());
  auto* probe = asker->AddComponent<MainOnEnable>();
  GameObject* lens = GameObject::Create("Part Camera");
  lens->SetTag("MainCamera");
  Camera* partCamera = lens->AddComponent<Camera>();
  lens->transform().SetParent(&part->transform());
  EXPECT_EQ(Camera::Main(), nullptr);

  part->SetActive(true);
  EXPECT_EQ(probe->seen, nullptr);  // asked before the camera was on
  EXPECT_EQ(Camera::Main(), partCamera);
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMain) {
  GameObject* other = GameObject::Create("UI Camera");
  Camera* ui = other->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), camera);
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  camera->SetEnabled(true);
  camera->AddToStack(*ui);
  camera->AddToStack(*ui);
  EXPECT_EQ(camera->Stack(), std::vector<Camera*>{ui});
  Destroy(other);
  engine.Step(0.1);
  EXPECT_TRUE(camera->Stack().empty());
}

}  // namespace
}  // namespace platform
