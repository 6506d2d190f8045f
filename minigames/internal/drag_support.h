// What the combine and match games' pointer handling shares: the drag of a card onto the holder
// (DragCard), the ray of the pointer through the main camera, a held card following the finger,
// the drop marker of the holder under it, and the sweep that brings back cards that left the
// camera's view.
#pragma once

#include <functional>
#include <vector>

#include "minigames/internal/world_parts.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/math/quaternion.h"
#include "platform/math/ray.h"
#include "platform/physics/layer_mask.h"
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


// What a game does at the steps of DragCard that are its own.
template <class Card>
struct DragHooks {
    std::function<void(Card&)> picked;           // the card's own hold has run
    std::function<void(Card&)> droppedOnHolder;  // it is on the holder's nearest slot, unrotated
    std::function<void(Card&)> droppedOnGround;  // its own ground release has run
};

// One frame of a card game's pointer (with a main camera): a press on "Card" picks a card when
// none is held (pick sound, "Default" layer, its hold, its tweens stopped); holding moves it with
// the finger over the ground and marks the holder's slot under it; the release over the holder
// plays the holder sound, hides the tutorial and puts the card on the nearest slot, elsewhere it
// plays the ground sound and lets the card fall; then nothing is held. `game` names its sounds
// and distances as the combine and match games do.
template <class Game, class Card, class Holder>
void DragCard(Game& game, platform::Ray& ray, platform::Ref<Card>& held, Holder* holder, const DragHooks<Card>& hooks) {
    if (platform::Camera::Main() == nullptr) return;
    auto mask = [](const char* layer) { return platform::LayerMask::GetMask({layer}); };
    if (platform::Input::GetMouseButtonDown(0)) {
        ray = PointerRay(ray);
        const platform::RaycastHit hit = game.Hit(ray, mask(MiniGameWorldParts::kCardLayer));
        Card* card = hit.collider != nullptr ? hit.collider->template GetComponent<Card>() : nullptr;
        if (card != nullptr && !held) {
            game.PlayEffect(game.sfxPickCard);
            held = card;
            card->SetLayer(MiniGameWorldParts::kDefaultLayer);
            card->OnHoldCard();
            card->StopTween();
            if (hooks.picked) hooks.picked(*card);
        }
    }
    if (platform::Input::GetMouseButton(0) && held) {
        ray = PointerRay(ray);
        FollowFinger(held->transform(), game.Hit(ray, mask(MiniGameWorldParts::kGroundLayer)), game.cardUpDistance,
                     game.cardForwardDistance);
        if (holder) MarkHolder(*holder, game.Hit(ray, mask(MiniGameWorldParts::kHolderLayer)));
    }
    if (platform::Input::GetMouseButtonUp(0)) {
        if (Card* card = held.Get()) {
            const platform::RaycastHit over = game.Hit(ray, mask(MiniGameWorldParts::kHolderLayer));
            if (over.collider != nullptr && holder) {
                game.PlayEffect(game.sfxReleaseCardOnHolder);
                game.HideTutorial();
                card->OnReleaseHolder();
                card->transform().SetPosition(holder->GetPosSplit(over.point));
                card->transform().SetRotation(platform::Quaternion::identity);
                if (hooks.droppedOnHolder) hooks.droppedOnHolder(*card);
            } else {
                game.PlayEffect(game.sfxReleaseCardGround);
                card->OnReleaseGround();
                if (hooks.droppedOnGround) hooks.droppedOnGround(*card);
            }
        }
        held = nullptr;
    }
}

}  // namespace MiniGameDrag
