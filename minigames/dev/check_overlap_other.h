// CheckOverlapOther: a developer scene component holding two cards of the tile-match board; its
// overlap check does nothing (the board decides what covers what itself).
#pragma once

#include "minigames/tile_match/tile_card.h"
#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/object.h"

class CheckOverlapOther : public platform::Component {
public:
    platform::Ref<Game::Card> Card1;
    platform::Ref<Game::Card> Card2;

    void CheckOverlap() {}
    void RemapReferences(const platform::CloneMap& map) override {
        map.Remap(Card1);
        map.Remap(Card2);
    }
};
