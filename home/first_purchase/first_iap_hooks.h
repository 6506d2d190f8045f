// FirstIAPHooks: what the track's rewards ask of the open first-purchase dialog: the card choice
// (card ids, the action once a card is chosen, whether claiming is allowed) and the information
// popup of a reward kind. The dialog fills them while it is active and empties them when it goes;
// with nothing installed a request is logged and dropped.
#pragma once

#include <functional>
#include <vector>

#include "home/rewards/reward_type.h"

struct FirstIAPHooks {
    using OpenCardPopup = std::function<void(const std::vector<int>& cardIds, std::function<void()> onDone, bool canClaim)>;
    using ShowRewardInfo = std::function<void(RewardType kind)>;

    static inline OpenCardPopup _openCardPopup;
    static inline ShowRewardInfo _showRewardInfoPopup;

    static void RaiseOpenCardPopup(const std::vector<int>& cardIds, std::function<void()> onDone, bool canClaim);
    static void RaiseShowRewardInfo(RewardType kind);
};
