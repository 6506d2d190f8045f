// CardTilt: tilts a 3D card under the finger: pressed on its collider (a ray from the main camera
// through the pointer) and dragged, the card leans toward the drag, up to maxTiltAngle degrees;
// let go, it turns back to rest.
#pragma once

#include "platform/component.h"
#include "platform/math/vector3.h"
#include "platform/object.h"
#include "platform/physics/box_collider.h"

class CardTilt : public platform::Component {
public:
    platform::Ref<platform::BoxCollider> collider;
    bool canDrag = true;
    float maxTiltAngle = 25.0f;
    bool isDragging = false;
    platform::Vector3 startPoint;

    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override { map.Remap(collider); }

private:
    void Tilt(platform::Vector3 pointer);
    bool pressed_ = false;
};
