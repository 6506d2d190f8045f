// What the combine and match games' pointer handling shares: the ray of the pointer through the
// main camera, a held card following the finger, the drop marker of the holder under it, and the
// sweep that brings back cards that left the camera's view.
#pragma once

#include <vector>

#include "platform/game_object.h"
#include "platform/math/ray.h"
#include "platform/physics/raycast_hit.h"
#include "platform/transform.h"

namespace MiniGameDrag {

// The main camera's ray through the pointer; `fallback` without a main camera.
platform::Ray PointerRay(const platform::Ray& fallback);
// A quarter of the way to the ground point under the finger raised by `up` and moved `forward`
// (world axes), and a tenth of the way back to no rotation: one frame of a held card.
void FollowFinger(platform::Transform& card, const platform::RaycastHit& ground, float up, float forward);
// The holder's marker over the slot nearest to the ray's hit on it, or hidden when it missed.
template <class Holder>
void MarkHolder(Holder& holder, const platform::RaycastHit& over) {
    if (over.collider != nullptr) {
        holder.GetPosSplit(over.point);
        holder.SetOutLinePos();
    } else {
        holder.DeactiveOutLine();
    }
}
// The main camera exists and sees the point within its viewport (x and y in [0, 1]).
bool IsTargetVisible(platform::Vector3 worldPos);
// At most once per `period` seconds of game time since `timeCheck`: every active card not seen by
// the camera is put at `spawn`'s world position.
void ReturnLostCards(const std::vector<platform::Ref<platform::GameObject>>& cards, const platform::Transform* spawn,
                     float& timeCheck, float period);

}  // namespace MiniGameDrag
