#pragma once
// Camera: a component that sees the scene from its transform, looking along its forward (+z) axis,
// with a perspective (vertical field of view) or orthographic (half-height) projection, and turns
// points between the world, the viewport and the screen.
//
// Viewport points are normalised to the camera's rectangle (0,0 lower left, 1,1 upper right);
// screen points are pixels from the lower-left corner of the screen (as the pointer reports
// them). The z of a viewport or screen point is the distance in front of the camera along its
// forward axis. The transform's scale is ignored.
//
//     Camera* cam = Camera::Main();
//     Ray ray = cam->ScreenPointToRay(Input::MousePosition());
//     Vector3 s = cam->WorldToScreenPoint(card->transform().Position());
//
// Camera::Main() is the first enabled camera on an active object tagged "MainCamera". A base
// camera can draw overlay cameras after itself (its stack), as the runner does with the UI camera.

#include <vector>

#include "platform/component.h"
#include "platform/math/bounds.h"
#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/ray.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {

class Camera : public Component {
 public:
  enum class RenderType { Base, Overlay };

  bool orthographic = false;
  float fieldOfView = 60.0f;     // vertical, degrees (perspective)
  float orthographicSize = 5.0f;  // half the visible height in world units (orthographic)
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // the part of the screen drawn into, normalised
  float depth = 0.0f;                 // drawing order among base cameras (lower first)
  int cullingMask = -1;               // layers drawn (bit per layer)
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  RenderType renderType = RenderType::Base;

  // The main camera (see above), or nullptr.
  static Camera* Main();
  // Every enabled camera on an active object, in scene order.
  static std::vector<Camera*> AllCameras();

  // Width over height: the one set with SetAspect, else the pixel rectangle's.
  float Aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0.0f; }
  // The camera's rectangle in screen pixels.
  Rect PixelRect() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // The ray from the near plane through the point (perspective: from the eye's direction;
  // orthographic: straight along forward).
  Ray ViewportPointToRay(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;

  // Inside the view volume (between the clip planes and within the sides).
  bool IsVisible(Vector3 world) const;
  // Some part of the box may be inside the view volume (a box beside a corner of the volume may
  // pass).
  bool IsVisible(const Bounds& bounds) const;

  // Clip and view matrices in the usual graphics convention (view space looks down -z).
  Matrix4x4 ProjectionMatrix() const;
  Matrix4x4 WorldToCameraMatrix() const;

  // Overlay cameras drawn after this one (each once).
  void AddToStack(Camera& overlay);
  void RemoveFromStack(Camera& overlay);
  std::vector<Camera*> Stack() const;

  void RemapReferences(const CloneMap& map) override;

 private:
  // Half extents of the view at distance 1 (perspective) or in world units (orthographic).
  float HalfHeight() const;
  // The viewport point on the view plane at distance 1 (perspective) or in world units (orthographic).
  Vector2 ViewportToPlane(Vector3 viewport) const;
  Vector3 ToLocal(Vector3 world) const;
  Vector3 ToWorld(Vector3 local) const;

  float aspect_ = 0.0f;
  std::vector<Ref<Camera>> stack_;
};

}  // namespace platform
