/*
 * Aims transforms along 2D directions, places them locally and creates empty children. The aiming
 * methods build a whole rotation from the direction and overwrite the old one. The placing methods
 * read the local position, change the coordinates asked for and write the vector back, so the
 * rest, usually the depth in z, survives.
 */
#include "framework/quarn_engine/ultis/transform_extension.h"

#include <cmath>

#include "framework/quarn_engine/ultis/vector_extension.h"
#include "platform/game_object.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace QuarnEngine::Ultis {

void TransformExtension::RotationLocalDirect(platform::Transform& v, platform::Vector2 direction) {
    v.SetLocalRotation(platform::Quaternion::LookRotation(platform::Vector3(direction.x, direction.y, 0), platform::Vector3::up));
}

void TransformExtension::RotationDirect(platform::Transform& v, platform::Vector2 direction) {
    v.SetRotation(platform::Quaternion::LookRotation(platform::Vector3(direction.x, direction.y, 0), platform::Vector3::up));
}

void TransformExtension::RotationDirect2D(platform::Transform& v, platform::Vector2 direction, int facing) {
    // The factor 57.29578 turns radians into degrees. With facing 90, direction (0, 1) gives 90 -
    // 90 = 0, no turn, and (1, 0) gives 0 - 90 = -90, which swings +y onto +x. The direction's
    // length does not matter.
    const float degrees = std::atan2(direction.y, direction.x) * 57.29578f - static_cast<float>(facing);
    v.SetRotation(platform::Quaternion::AngleAxis(degrees, platform::Vector3(0, 0, 1)));
}

void TransformExtension::TranposeAroundLocal2D(platform::Transform& v, platform::Vector2 pivot, float angle) {
    const platform::Vector3 local = v.LocalPosition();
    const float dx = local.x - pivot.x, dy = local.y - pivot.y;
    // The radius comes from the current position but the old bearing is dropped, so angle is
    // absolute and repeating a call does not turn further. From (3, 4) round (0, 0) the radius is
    // 5, and angle 90 places it at (5, 0).
    const float radius = std::sqrt(dx * dx + dy * dy);
    const platform::Vector2 placed = VectorExtension::Rotate2DAround(platform::Vector2(local.x, local.y), pivot, radius, angle);
    v.SetLocalPosition(platform::Vector3(placed.x, placed.y, local.z));
}

void TransformExtension::setLocalPosition2D(platform::Transform& v, platform::Vector2 pos) {
    const platform::Vector3 local = v.LocalPosition();
    v.SetLocalPosition(platform::Vector3(pos.x, pos.y, local.z));
}

void TransformExtension::setLocaPosX(platform::Transform& v, float pX) {
    platform::Vector3 local = v.LocalPosition();
    local.x = pX;
    // The edited vector is a local copy, so nothing moves until it is written back.
    v.SetLocalPosition(local);
}

void TransformExtension::setLocaPosY(platform::Transform& v, float pY) {
    platform::Vector3 local = v.LocalPosition();
    local.y = pY;
    v.SetLocalPosition(local);
}

void TransformExtension::setLocaPosZ(platform::Transform& v, float pZ) {
    platform::Vector3 local = v.LocalPosition();
    local.z = pZ;
    v.SetLocalPosition(local);
}

platform::Transform* TransformExtension::AddChild(platform::Transform& v, const std::string& name) {
    platform::GameObject* child = platform::GameObject::Create(name);
    platform::Transform& t = child->transform();
    // The parent is set first so that the local values below are relative to v; they then put the
    // child exactly on it.
    t.SetParent(&v);
    t.SetLocalPosition(platform::Vector3(0, 0, 0));
    t.SetLocalRotation(platform::Quaternion::identity);
    t.SetLocalScale(platform::Vector3(1, 1, 1));
    return &t;
}

}  // namespace QuarnEngine::Ultis
