// IBoardCardSpawnPoints: the slot points of one side's board (BoadCardBattle::GetPointCardSpawn),
// onto which a battle card jumps.
#pragma once

namespace platform {
class Transform;
}

class IBoardCardSpawnPoints {
public:
    virtual ~IBoardCardSpawnPoints() = default;
    // The slot point `index`, or null when there is none.
    virtual platform::Transform* GetPointCardSpawn(int index) = 0;
};
