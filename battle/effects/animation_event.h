// AnimationEvent: the receiver of the animation events of an ultimate-attack timeline (a card's
// show-card timeline): it fires the class's attack and impact effects and reports the hit.
//
//   event->SetVFXUltimate(asset.GetVFXUltimate(cls));   // ShowCardAction::InitEvent
//   event->SetTarget(&defender->transform());
//   event->SetAction(onHit);                            // the hit of the exchange
//   timeline markers "Anim" -> OnEventAnim(), "Attack" -> OnEventAttack()
//
// A ranged ultimate sends VfxAttack from StartPoint to the end point at fXUltimate.speed units a
// second (game time) and reports the hit on arrival, with the impact there; a melee one reports
// at once. The end point is EndPoint, or the receiver itself without one; the flight goes to where
// the end point stood when it left. Effect templates are asset addresses; a missing one flies
// an empty object, so the hit still comes at the same time.
#pragma once

#include <functional>

#include "battle/effects/vfx_ultimate.h"
#include "platform/anim/particle_system.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/transform.h"

class AnimationEvent : public platform::Component {
public:
    static constexpr float kImpactSeconds = 1.25f;

    platform::Ref<platform::ParticleSystem> VFX;  // optional, played by OnEventAnim
    VFXUltimate fXUltimate;
    platform::Ref<platform::Transform> StartPoint;
    platform::Ref<platform::Transform> EndPoint;  // optional
    std::function<void()> action;                 // optional: the hit

    void OnEventAnim();
    void OnEventAttack();
    // Creates VfxImpact at the end point (its position and rotation); gone 1.25 s later.
    void SpawnImpact();
    // EndPoint when set, else the receiver's own transform.
    platform::Transform& GetEndPoint() const;

    void SetVFXUltimate(const VFXUltimate& value) { fXUltimate = value; }
    void SetTarget(platform::Transform* target) { EndPoint = target; }
    void SetAction(std::function<void()> value) {
        action = std::move(value);
        reported_ = false;
    }
    // Reports the hit now when the timeline ended before its attack event did (a template without
    // the event must not hold an exchange for ever); nothing while a projectile flies.
    void ReportIfPending();

    void RemapReferences(const platform::CloneMap& map) override;

private:
    void Report();
    void Arrive(platform::Ref<platform::GameObject> projectile);

    bool reported_ = true;
    bool inFlight_ = false;
};
