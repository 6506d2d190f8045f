// MatchSlot: one of the seven slots of the match game's tray: where a card sits (its centre point)
// and the card in it, if any.
#pragma once

#include <cstdint>

#include "minigames/match/card_match.h"
#include "platform/component.h"
#include "platform/transform.h"

class MatchSlot : public platform::Component {
public:
    platform::Ref<platform::Transform> _centerPoint;
    int32_t _index = 0;
    platform::Ref<CardMatch> CardFill;

    MatchSlot() = default;
    MatchSlot(const MatchSlot& other) = default;

    bool IsContainCard() const { return static_cast<bool>(CardFill); }
    platform::Transform* CenterPoint() { return _centerPoint ? _centerPoint.Get() : &transform(); }
    int32_t Index() const { return _index; }
    void InitSlot(int32_t index) { _index = index; }
    void Show() { gameObject().SetActive(true); }
    void RefreshSlot() { CardFill = nullptr; }

    void RemapReferences(const platform::CloneMap& map) override {
        map.Remap(_centerPoint);
        map.Remap(CardFill);
    }
};
