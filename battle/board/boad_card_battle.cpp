/*
 * Looks up one side's board slots by index and tells whether a slot is free, counting an index out
 * of range as not free.
 */
#include "battle/board/boad_card_battle.h"

#include "platform/game_object.h"

platform::Transform* BoadCardBattle::GetPointCardSpawn(int index) {
    if (index < 0 || index >= static_cast<int>(_pointCardSpawns.size())) return nullptr;
    return _pointCardSpawns[static_cast<size_t>(index)].Get();
}

bool BoadCardBattle::CheckSlotOnGround(int index) {
    platform::Transform* slot = GetPointCardSpawn(index);
    if (!slot) return false;
    for (size_t i = 0; i < slot->ChildCount(); ++i) {
        if (!platform::IsMissingOrDestroyed(&slot->GetChild(i).gameObject())) return false;
    }
    return true;
}

void BoadCardBattle::RemapReferences(const platform::CloneMap& map) {
    // After cloning, the points must name the clone's own slots, not the template's.
    for (platform::Ref<platform::Transform>& point : _pointCardSpawns) map.Remap(point);
}
