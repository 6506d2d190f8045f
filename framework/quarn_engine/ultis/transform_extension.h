// QuarnEngine::Ultis::TransformExtension: short ways to aim and place transforms.
//
//   TransformExtension::RotationDirect2D(arrow, direction);      // +y of the sprite along direction
//   TransformExtension::TranposeAroundLocal2D(moon, {0, 0}, 45);  // on its circle round the pivot
//   Transform* child = TransformExtension::AddChild(root, "Slot");
#pragma once

#include <string>

#include "platform/math/vector2.h"
#include "platform/transform.h"

namespace QuarnEngine::Ultis {

// Facing angles in degrees.
enum class FacingDirection { UP = 270, DOWN = 90, LEFT = 180, RIGHT = 0 };

class TransformExtension {
public:
    enum class FacingDirectionRotate { UP = 270, DOWN = 90, LEFT = 180, RIGHT = 0 };

    // Local / world rotation looking along (direction, 0) with world up.
    static void RotationLocalDirect(platform::Transform& v, platform::Vector2 direction);
    static void RotationDirect(platform::Transform& v, platform::Vector2 direction);
    // World rotation about +z by atan2(direction) in degrees minus `facing`.
    static void RotationDirect2D(platform::Transform& v, platform::Vector2 direction, int facing = 90);
    // Moves the local (x, y) round `pivot` to `angle` degrees (from +y toward +x), keeping the radius.
    static void TranposeAroundLocal2D(platform::Transform& v, platform::Vector2 pivot, float angle);
    static void setLocalPosition2D(platform::Transform& v, platform::Vector2 pos);
    static void setLocaPosX(platform::Transform& v, float pX);
    static void setLocaPosY(platform::Transform& v, float pY);
    static void setLocaPosZ(platform::Transform& v, float pZ);
    // A new empty child at the local origin with identity rotation and unit scale.
    static platform::Transform* AddChild(platform::Transform& v, const std::string& name);
};

}  // namespace QuarnEngine::Ultis
