/*
 * Turns timeline markers into effects and a single hit report. OnEventAttack either reports at
 * once or starts a projectile whose tween ends in Arrive, which reports, spawns the impact and
 * removes the projectile. Both paths meet in Report, where reported_ lets one hit through per
 * SetAction; inFlight_ keeps ReportIfPending quiet until the projectile lands.
 */
#include "battle/effects/animation_event.h"

#include <cmath>

#include "platform/clone_map.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/templates.h"
#include "platform/tween/transform_tweens.h"

namespace {

// A copy of the effect template at `address`, or an empty object standing in for it.
platform::GameObject* MakeEffect(const std::string& address, const char* fallbackName) {
    // Falling back to an empty object means callers can use the result without a null check.
    platform::GameObject* made =
        address.empty() ? nullptr : platform::Engine::Current().Templates().Instantiate(address);
    return made ? made : platform::GameObject::Create(fallbackName);
}

}  // namespace

void AnimationEvent::OnEventAnim() {
    if (VFX) VFX->Play();
}

// The flag starts true, so nothing is reported before SetAction arms it. It is set before the call
// so that an action leading back here cannot run twice.
void AnimationEvent::Report() {
    if (reported_) return;
    reported_ = true;
    if (action) action();
}

void AnimationEvent::ReportIfPending() {
    if (!inFlight_) Report();
}

void AnimationEvent::OnEventAttack() {
    if (fXUltimate.EtypeAttack != EtypeAttack::Range) {
        Report();
        return;
    }
    platform::GameObject* projectile = MakeEffect(fXUltimate.VfxAttack, "UltimateProjectile");
    platform::Transform& from = StartPoint ? *StartPoint : transform();
    projectile->transform().SetPosition(from.Position());
    projectile->transform().SetRotation(from.Rotation());
    const platform::Vector3 end = GetEndPoint().Position();
    const float distance = (end - from.Position()).magnitude();
    platform::Ref<platform::GameObject> flying(projectile);
    // Without speed or distance there is no usable flight time (the division below needs a speed
    // above 0), so the hit is reported inside this call.
    if (fXUltimate.speed <= 0.0f || distance <= 0.0f) {
        Arrive(flying);
        return;
    }
    platform::Ref<AnimationEvent> self(this);
    inFlight_ = true;
    // Distance over speed gives the seconds: 12 units at speed 24 take 0.5 s.
    platform::Tweens::Move(projectile->transform(), end, distance / fXUltimate.speed)
        .SetEase(platform::Ease::Linear)
        .OnComplete([self, flying] {
            if (self) self->Arrive(flying);
        });
}

void AnimationEvent::Arrive(platform::Ref<platform::GameObject> projectile) {
    inFlight_ = false;
    Report();
    SpawnImpact();
    if (projectile) platform::Destroy(projectile.Get());
}

void AnimationEvent::SpawnImpact() {
    // The end point is read again here, so the impact follows a target that moved during the
    // flight.
    platform::Transform& at = GetEndPoint();
    platform::GameObject* impact = MakeEffect(fXUltimate.VfxImpact, "UltimateImpact");
    impact->transform().SetPosition(at.Position());
    impact->transform().SetRotation(at.Rotation());
    platform::Destroy(impact, kImpactSeconds);
}

platform::Transform& AnimationEvent::GetEndPoint() const { return EndPoint ? *EndPoint : transform(); }

void AnimationEvent::RemapReferences(const platform::CloneMap& map) {
    map.Remap(VFX);
    map.Remap(StartPoint);
    map.Remap(EndPoint);
}
