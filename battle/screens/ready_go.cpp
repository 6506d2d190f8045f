/*
 * Steps a countdown label from animation markers, with _cd as the only state: InitCD must reset it
 * before each run, then PlayAnim starts the animation whose markers call OnCD.
 */
#include "battle/screens/ready_go.h"

#include <string>

#include "platform/clone_map.h"
#include "platform/game_object.h"

void ReadyGo::Awake() {
    platform::Ref<ReadyGo> self(this);
    if (_animReady) {
        // The handlers hold a Ref and test it, since a marker could fire after this component is
        // destroyed.
        _animReady->SetMarkerHandler(kCountMarker, [self] {
            if (self) self->OnCD();
        });
    }
    if (_animIntro) {
        _animIntro->SetMarkerHandler(kInitMarker, [self] {
            if (self) self->InitCD();
        });
        _animIntro->SetMarkerHandler(kPlayMarker, [self] {
            if (self) self->PlayAnim();
        });
    }
}

void ReadyGo::InitCD() {
    _cd = 3;
    if (_txtCD) {
        _txtCD->SetText("3");
        _txtCD->gameObject().SetActive(false);
    }
    if (_animReady) _animReady->Stop();
}

void ReadyGo::PlayAnim() {
    if (_txtCD) _txtCD->gameObject().SetActive(true);
    if (_animReady) _animReady->Play();
}

void ReadyGo::OnCD() {
    const int32_t before = _cd;
    --_cd;
    // Tests the value before the step: 3 shows "2", 2 shows "1", 1 shows "FIGHT".
    if (_txtCD) _txtCD->SetText(before == 1 ? std::string("FIGHT") : std::to_string(_cd));
}

void ReadyGo::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_animReady);
    map.Remap(_animIntro);
    map.Remap(_txtCD);
}
