/*
 * Connects a timeline to its event receiver and restarts it for each attack. InitEvent hands the
 * receiver its effect data, OnEventAttack hands it the target and callback, and the markers wired
 * in Awake then call it as the timeline plays.
 */
#include "battle/effects/show_card_action.h"

#include "platform/clone_map.h"
#if CARDGAME_DEVELOPER
#include "platform/developer_only.h"
#include "platform/input/input.h"

CARDGAME_DEVELOPER_ONLY(battle_timeline_keys)
#endif

void ShowCardAction::Awake() {
    if (!_playableDirector) return;
    // The handlers hold a reference instead of a bare this, so a marker raised after the component
    // has gone does nothing.
    platform::Ref<ShowCardAction> self(this);
    _playableDirector->SetMarkerHandler(kAnimMarker, [self] {
        if (self && self->_animationEvent) self->_animationEvent->OnEventAnim();
    });
    _playableDirector->SetMarkerHandler(kAttackMarker, [self] {
        if (self && self->_animationEvent) self->_animationEvent->OnEventAttack();
    });
    _playableDirector->OnStopped([self] {
        if (self && self->_animationEvent) self->_animationEvent->ReportIfPending();
    });
}

#if CARDGAME_DEVELOPER
void ShowCardAction::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::S)) OnDirectorStop();
    if (platform::Input::GetKeyDown(platform::KeyCode::A)) OnDirectorPlay();
}
#endif

void ShowCardAction::InitEvent(const VFXUltimate& fXUltimate) {
    if (_animationEvent) _animationEvent->SetVFXUltimate(fXUltimate);
}

void ShowCardAction::OnEventAttack(platform::Transform* target, std::function<void()> actionComplete) {
    // Stopping comes first, so a report raised during the stop still meets the previous attack's
    // target and action.
    OnDirectorStop();
    if (_animationEvent) {
        _animationEvent->SetTarget(target);
        _animationEvent->SetAction(std::move(actionComplete));
    }
    OnDirectorPlay();
}

void ShowCardAction::OnDirectorStop() {
    if (_playableDirector && _playableDirector->Time() > 0.0f) _playableDirector->Stop();
}

void ShowCardAction::OnDirectorPlay() {
    // Play needs a time of exactly 0, so OnEventAttack relies on the stop to rewind; at 1.2 this
    // call does nothing.
    if (_playableDirector && _playableDirector->Time() == 0.0f) _playableDirector->Play();
}

void ShowCardAction::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_animationEvent);
    map.Remap(_playableDirector);
}
