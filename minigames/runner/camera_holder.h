// CameraHolder: the runner's camera rig, a scene singleton of the track. It rides with the
// player's card along the track (it is placed under it) until the finish, where the runner moves
// it to the duel's pose. Its first child is the shaken node; the runner's camera sits under it.
//
//   CameraHolder::Instance()->FovCamera(65, 0.35f);   // the main camera's field of view
//   CameraHolder::Instance()->Shake(0.2f, 0.2f, 10);  // a creature's hit
//   CameraHolder::Instance()->CamOverlay();           // the UI camera stacked over the runner's
#pragma once

#include "framework/singleton_mono.h"
#include "platform/camera.h"
#include "platform/math/vector3.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/transform.h"
#include "platform/tween/tween.h"

class CameraHolder : public Tolm::SingletonMono<CameraHolder> {
public:
    // ---- scene data ----
    platform::Ref<platform::Transform> player;
    bool isBattle = false;  // set at the finish
    platform::Vector3 offset;
    float smoothSpeed = 0.125f;
    platform::Ref<platform::Camera> camera;
    // The UI camera stacked over `camera` by CamOverlay (a scene link; none: dialogs draw over the
    // world anyway).
    platform::Ref<platform::Camera> camUI;
    // The rig's own stream for how hard a hit shakes: a look, so it never moves a rule's draws.
    platform::Random cosmetics{3};

    CameraHolder() = default;
    CameraHolder(const CameraHolder& other)
        : SingletonMono(other), player(other.player), isBattle(other.isBattle), offset(other.offset),
          smoothSpeed(other.smoothSpeed), camera(other.camera), camUI(other.camUI), cosmetics(other.cosmetics) {}

    // Tweens the main camera's field of view to `fov` over `duration` s.
    void FovCamera(float fov, float duration);
    // Shakes the first child's local position for `duration` s (randomness 90, fading out), then
    // puts it back at the rig's origin.
    void Shake(float duration, float strength, int vibrato);
    // Appends the UI camera to the stack of the first camera under the rig.
    void CamOverlay();

    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Tween shake_;
};
