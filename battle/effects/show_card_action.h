// ShowCardAction: the root of one show-card timeline, the ultimate attack of an Ultimate card. The
// card makes it once from the ability asset's template for its class and index, keeps it as a
// child and plays it again on every attack; the timeline's attack event is the hit.
//
//   action->InitEvent(asset.GetVFXUltimate(cls));
//   action->OnEventAttack(&target->transform(), onHit);   // stop, aim, play from the start
//
// The timeline (_playableDirector) raises the markers "Anim" and "Attack", which go to the event
// receiver (_animationEvent). Developer builds answer two keys of a hardware keyboard every frame:
// S stops the timeline and A plays it.
#pragma once

#include <functional>

#include "battle/effects/animation_event.h"
#include "battle/effects/vfx_ultimate.h"
#include "platform/anim/timeline.h"
#include "platform/component.h"
#include "platform/object.h"

class ShowCardAction : public platform::Component {
public:
    static constexpr const char* kAnimMarker = "Anim";
    static constexpr const char* kAttackMarker = "Attack";

    platform::Ref<AnimationEvent> _animationEvent;
    platform::Ref<platform::Timeline> _playableDirector;

    // Connects the timeline's markers to the receiver.
    void Awake() override;
#if CARDGAME_DEVELOPER
    void Update() override;
#endif

    void InitEvent(const VFXUltimate& fXUltimate);
    void OnEventAttack(platform::Transform* target, std::function<void()> actionComplete);
    // Stops the timeline when its time is above 0.
    void OnDirectorStop();
    // Plays it when its time is 0.
    void OnDirectorPlay();

    void RemapReferences(const platform::CloneMap& map) override;
};
