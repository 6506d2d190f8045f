/*
 * Reads the target's world corners late in the frame and writes only values that changed.
 */
#include "home/hud/follow_rect.h"

#include "platform/clone_map.h"

void FollowRect::LateUpdate() {
    auto* self = dynamic_cast<platform::ui::RectTransform*>(&transform());
    if (!self || !target) return;
    const auto corners = target->GetWorldCorners();
    // Opposite corners average to the centre, whatever the target's pivot.
    const platform::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const platform::Vector2 size = target->Size() + padding;
    if (self->SizeDelta() != size) self->SetSizeDelta(size);
    if (self->Position() != centre) self->SetPosition(centre);
}
