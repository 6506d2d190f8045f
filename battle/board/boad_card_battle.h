// BoadCardBattle: one side's three board slots on the battle object. The battle template fills
// `_pointCardSpawns` with the slot points in order; a battle card jumps onto a slot by becoming
// the point's child, so a slot is free while its point holds no (live) child object.
//
//   board->_pointCardSpawns = {slot0, slot1, slot2};
//   battle->_pointCardUserBoard = board;             // read through IBoardCardSpawnPoints
#pragma once

#include <vector>

#include "battle/seams/i_board_card_spawn_points.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/transform.h"

class BoadCardBattle : public platform::Component, public IBoardCardSpawnPoints {
public:
    std::vector<platform::Ref<platform::Transform>> _pointCardSpawns;  // the slots, in order

    const std::vector<platform::Ref<platform::Transform>>& PointCardSpawns() const { return _pointCardSpawns; }
    // The slot point `index`; null for an index outside the list or a slot point that is gone.
    platform::Transform* GetPointCardSpawn(int index) override;
    // True when slot `index` exists and holds no live child (a card destroyed this frame is still a
    // child until the frame's end, and does not count).
    bool CheckSlotOnGround(int index);

    void RemapReferences(const platform::CloneMap& map) override;
};
