#pragma once
// Tween-player steps of the transform they sit on: local position, local Euler angles (mixed
// angle by angle, so 0 to 360 is a full turn) and local scale.
//
//     auto* pop = panel->AddComponent<LocalScaleStep>(Vector3::zero, Vector3::one);
//     pop->SetEase(Ease::OutBack);
//     player->AddStep(*pop);

#include "platform/math/vector3.h"
#include "platform/transform.h"
#include "platform/tween/from_to_step.h"

namespace platform {

class LocalPositionStep final : public FromToStep<Vector3> {
 public:
  LocalPositionStep() = default;
  LocalPositionStep(Vector3 start, Vector3 end) : FromToStep<Vector3>(start, end) {}
  Vector3 Current() const override { return transform().LocalPosition(); }
  void SetCurrent(Vector3 value) override { transform().SetLocalPosition(value); }
};

class LocalRotationStep final : public FromToStep<Vector3> {
 public:
  LocalRotationStep() = default;
  LocalRotationStep(Vector3 startEuler, Vector3 endEuler) : FromToStep<Vector3>(startEuler, endEuler) {}
  Vector3 Current() const override { return transform().LocalEulerAngles(); }
  void SetCurrent(Vector3 value) override { transform().SetLocalEulerAngles(value); }
};

class LocalScaleStep final : public FromToStep<Vector3> {
 public:
  LocalScaleStep() = default;
  LocalScaleStep(Vector3 start, Vector3 end) : FromToStep<Vector3>(start, end) {}
  Vector3 Current() const override { return transform().LocalScale(); }
  void SetCurrent(Vector3 value) override { transform().SetLocalScale(value); }
};

}  // namespace platform
