// ColliderTap: which scene object a tap of this frame pressed on, for the battle's tap handlers
// on 3D objects (battle cards). A tap is the left mouse button or a finger going down this frame;
// the pressed object is the nearest collider (triggers included) on the main camera's ray through
// the tap point, on a layer the camera draws and not on "Ignore Raycast". Without a main camera
// nothing is pressed.
//
//   if (ColliderTap::IsPressed(gameObject())) OnTap();   // in Update
#pragma once

namespace platform {
class Collider;
class GameObject;
}  // namespace platform

class ColliderTap {
public:
    // The collider pressed this frame, or null (no tap, no main camera, nothing hit).
    static platform::Collider* PressedCollider();
    // True when a tap of this frame pressed a collider on `object` or on one of its descendants.
    static bool IsPressed(const platform::GameObject& object);
};
