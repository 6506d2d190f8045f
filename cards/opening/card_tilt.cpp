/*
 * Turns pointer movement into a lean of the card's own transform. Update tracks one press from
 * Down to Up: a press on the collider stores startPoint, movement away from it sets isDragging,
 * and Tilt then sets the angle each frame from the distance to startPoint. Otherwise the rotation
 * eases back to identity.
 */
#include "cards/opening/card_tilt.h"

#include <algorithm>

#include "cards/screens/card_screen_services.h"
#include "cards/internal/card_pointer.h"
#include "cards/internal/main_camera.h"
#include "cards/internal/world_ray.h"
#include "platform/camera.h"
#include "platform/math/quaternion.h"
#include "platform/time.h"
#include "platform/transform.h"

using cards_internal::CardPointer;

void CardTilt::Tilt(platform::Vector3 pointer) {
    platform::Camera* camera = CardScreenServices::Camera().CamUI();
    if (!camera) camera = cards_internal::MainCamera();
    if (!camera || !collider) return;
    const platform::Vector3 c = camera->WorldToScreenPoint(collider->transform().Position());
    // The card's screen position divides the drag below, so a zero coordinate ends here and the
    // last rotation stays.
    if (c.x == 0 || c.y == 0) return;
    // With maxTiltAngle 25, a card at c.y = 1000 and a pointer 200 pixels above the press, pitch
    // is 25 x 200 / 1000 = 5 degrees.
    const float pitch = std::clamp(maxTiltAngle * (pointer.y - startPoint.y) / c.y, -maxTiltAngle, maxTiltAngle);
    const float yaw = -std::clamp(maxTiltAngle * (pointer.x - startPoint.x) / c.x, -maxTiltAngle, maxTiltAngle);
    transform().SetLocalEulerAngles({pitch, yaw, 0});
}

void CardTilt::Update() {
    const platform::Vector2 p = CardPointer::Position();
    if (CardPointer::Down() && collider && cards_internal::WorldRay::HitsUnderPointer(*collider)) {
        pressed_ = true;
        startPoint = {p.x, p.y, 0};
    }
    if (pressed_ && CardPointer::Held() && (p.x != startPoint.x || p.y != startPoint.y)) isDragging = true;
    if (CardPointer::Up()) pressed_ = isDragging = false;
    if (isDragging && canDrag) {
        Tilt({p.x, p.y, 0});
    } else {
        platform::Transform& t = transform();
        t.SetLocalRotation(platform::Quaternion::Slerp(t.LocalRotation(), platform::Quaternion::identity,
                                                       platform::Time::DeltaTime() * 10));
    }
}
