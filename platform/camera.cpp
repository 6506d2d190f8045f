/*
 * Converts points between world, viewport and screen space, builds picking rays and matrices,
 * tests visibility, and finds the main camera. World points go through ToLocal into camera space,
 * where z is the depth ahead, and are then divided by the half extents from HalfHeight and Aspect;
 * the way back uses ViewportToPlane and ToWorld. Screen conversions add only the PixelRect step.
 * Orthographic extents are the same at every depth, while perspective ones are for depth 1 and
 * must be scaled by z.
 */
#include "platform/camera.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine.h"
#include "platform/hierarchy_version.h"
#include "platform/log.h"
#include "platform/math/quaternion.h"
#include "platform/render/screen.h"
#include "platform/transform.h"

namespace platform {

namespace {

// The first enabled camera tagged "MainCamera", by a walk of the scene.
Camera* FindMain() {
  for (Camera* camera : Engine::Current().FindObjectsOfType<Camera>())
    if (camera->Enabled() && camera->gameObject().CompareTag("MainCamera")) return camera;
  return nullptr;
}

}  // namespace

Camera* Camera::Main() {
  // Asked many times a frame (every raycast, every world-to-screen): the walk runs once per change.
  static std::uint64_t seenVersion = 0;
  static Ref<Camera> found;
  // A null result is kept as well, so a scene without a main camera is not searched again until
  // the version changes.
  if (seenVersion != HierarchyVersion()) {
    found = Ref<Camera>(FindMain());
    seenVersion = HierarchyVersion();
  }
#if CARDGAME_DEVELOPER
  // Developer builds (and so every test) walk too: a change the version misses shows here.
  if (found.Get() != FindMain()) Log::Error("Camera::Main: the kept camera differs from the scene walk");
#endif
  return found.Get();
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> out;
  for (Camera* camera : Engine::Current().FindObjectsOfType<Camera>())
    if (camera->Enabled()) out.push_back(camera);
  return out;
}

float Camera::Aspect() const {
  // A positive aspect_ overrides the screen; otherwise a 1920 by 1080 pixel rect gives about 1.78,
  // and one without height gives 1.
  if (aspect_ > 0.0f) return aspect_;
  Rect pixels = PixelRect();
  return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Rect Camera::PixelRect() const {
  float w = static_cast<float>(Screen::Width());
  float h = static_cast<float>(Screen::Height());
  return Rect(rect.x * w, rect.y * h, rect.width * w, rect.height * h);
}

float Camera::HalfHeight() const {
  // In perspective this is the half height at depth 1: a 90 degree field of view gives tan(45
  // degrees) = 1.
  return orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
}

Vector3 Camera::ToLocal(Vector3 world) const {
  const Transform& t = transform();
  // Undoes the translation before the rotation, the reverse of ToWorld. Both leave out scale, so a
  // scaled camera object does not distort the view.
  return Quaternion::Inverse(t.Rotation()) * (world - t.Position());
}

Vector3 Camera::ToWorld(Vector3 local) const {
  const Transform& t = transform();
  return t.Position() + t.Rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 p = ToLocal(world);
  float h = HalfHeight();
  float w = h * Aspect();
  // With half width 10, a point at x = 5 lands at 0.5 + 0.25 = 0.75; the depth is passed on
  // unchanged.
  if (orthographic) return {0.5f + 0.5f * p.x / w, 0.5f + 0.5f * p.y / h, p.z};
  // A point behind the eye (z <= 0) projects mirrored, as in any pinhole view; callers test z.
  float z = std::fabs(p.z) > 1e-7f ? p.z : 1e-7f;
  return {0.5f + 0.5f * p.x / (z * w), 0.5f + 0.5f * p.y / (z * h), p.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  Rect pixels = PixelRect();
  return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  Rect pixels = PixelRect();
  float w = pixels.width > 0.0f ? pixels.width : 1.0f;
  float h = pixels.height > 0.0f ? pixels.height : 1.0f;
  return {(screen.x - pixels.x) / w, (screen.y - pixels.y) / h, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector2 Camera::ViewportToPlane(Vector3 viewport) const {
  float h = HalfHeight();
  float w = h * Aspect();
  // Maps 0..1 to -1..1 before scaling: 0.75 becomes 0.5, which is 5 at half width 10.
  return Vector2((viewport.x * 2.0f - 1.0f) * w, (viewport.y * 2.0f - 1.0f) * h);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  Vector2 p = ViewportToPlane(viewport);
  if (orthographic) return ToWorld({p.x, p.y, viewport.z});
  // The plane point is for depth 1, so it grows with z; at z = 0 every viewport point gives the
  // camera's own position.
  return ToWorld({p.x * viewport.z, p.y * viewport.z, viewport.z});
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  Vector2 p = ViewportToPlane(viewport);
  const Transform& t = transform();
  if (orthographic) return Ray(ToWorld({p.x, p.y, nearClipPlane}), t.Forward());
  Vector3 direction = t.Rotation() * Vector3(p.x, p.y, 1.0f);
  // Starts on the near plane, so the ray skips whatever lies between the eye and that plane.
  return Ray(ToWorld(Vector3(p.x, p.y, 1.0f) * nearClipPlane), direction);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

bool Camera::IsVisible(Vector3 world) const {
  Vector3 p = ToLocal(world);
  if (p.z < nearClipPlane || p.z > farClipPlane) return false;
  float h = HalfHeight();
  float w = h * Aspect();
  if (orthographic) return std::fabs(p.x) <= w && std::fabs(p.y) <= h;
  return std::fabs(p.x) <= p.z * w && std::fabs(p.y) <= p.z * h;
}

bool Camera::IsVisible(const Bounds& bounds) const {
  // The box's corners in camera space, tested against each side of the view volume: the box is
  // out when all its corners are beyond one side.
  Vector3 lo = bounds.min(), hi = bounds.max();
  Vector3 corners[8];
  // Each bit of i picks low or high on one axis: i = 5 gives hi.x, lo.y, hi.z.
  for (int i = 0; i < 8; ++i)
    corners[i] = ToLocal({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z});
  float h = HalfHeight();
  float w = h * Aspect();
  // Each side as a signed distance that is positive outside.
  auto outside = [&](auto distance) {
    for (const Vector3& c : corners)
      if (distance(c) <= 0.0f) return false;
    return true;
  };
  if (outside([&](Vector3 c) { return nearClipPlane - c.z; })) return false;
  if (outside([&](Vector3 c) { return c.z - farClipPlane; })) return false;
  if (orthographic) {
    if (outside([&](Vector3 c) { return c.x - w; }) || outside([&](Vector3 c) { return -w - c.x; })) return false;
    if (outside([&](Vector3 c) { return c.y - h; }) || outside([&](Vector3 c) { return -h - c.y; })) return false;
    return true;
  }
  if (outside([&](Vector3 c) { return c.x - c.z * w; }) || outside([&](Vector3 c) { return -c.z * w - c.x; }))
    return false;
  if (outside([&](Vector3 c) { return c.y - c.z * h; }) || outside([&](Vector3 c) { return -c.z * h - c.y; }))
    return false;
  // A box that no single side excludes counts as visible, even where it misses the volume near an
  // edge; a box that overlaps the volume is not rejected.
  return true;
}

Matrix4x4 Camera::ProjectionMatrix() const {
  if (!orthographic) return Matrix4x4::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
  float h = orthographicSize;
  float w = h * Aspect();
  return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  const Transform& t = transform();
  Matrix4x4 cameraToWorld = Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::one);
  // The camera looks along its local +z, while this matrix gives points ahead a negative z, so z
  // is flipped after the inverse.
  return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * cameraToWorld.inverse();
}

void Camera::AddToStack(Camera& overlay) {
  // A camera cannot be stacked on itself, and adding one twice keeps its first place.
  if (&overlay == this) return;
  for (const auto& c : stack_)
    if (c.Get() == &overlay) return;
  stack_.push_back(Ref<Camera>(&overlay));
}

void Camera::RemoveFromStack(Camera& overlay) {
  stack_.erase(std::remove_if(stack_.begin(), stack_.end(), [&](const auto& c) { return c.Get() == &overlay; }),
               stack_.end());
}

std::vector<Camera*> Camera::Stack() const {
  std::vector<Camera*> out;
  for (const auto& c : stack_)
    if (c) out.push_back(c.Get());
  return out;
}

void Camera::RemapReferences(const CloneMap& map) {
  for (auto& c : stack_) map.Remap(c);
}

}  // namespace platform
