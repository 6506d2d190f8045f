// ITournamentRewardQueue: GlobalManager's persistent reward popup queue, as the score reward
// track uses it. The home shell implements it (RewardPointKind is the game-wide reward kind) and
// start-up installs it in TournamentServices; tests use a fake.
#pragma once

#include <cstdint>
#include <string>

#include "battle/leaderboard/reward_point_kind.h"

class ITournamentRewardQueue {
public:
    virtual ~ITournamentRewardQueue() = default;
    // GlobalManager::ShowAndSaveRewardClaimPopup({kind: quantity}, title, delay): kept in the
    // pending store until its popup grants it on closing (gold and gems to the counters, every
    // pack and box unit rolled and opened; card kinds only shown).
    virtual void ShowAndSaveRewardClaimPopup(RewardPointKind kind, int32_t quantity, const std::string& title,
                                             float delay) = 0;
};
