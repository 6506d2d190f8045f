// QuestRules: the quest arithmetic over plain values: which stored task counter a quest kind
// reads, a quest's progress from its counter, whether a quest id is in a claimed list, whether a
// quest can be claimed, and which day set a day counter picks. No stored settings are read here;
// SO_DailyQuest feeds these from the player's store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "home/quests/quest_data.h"

namespace QuestRules {

// The task id a kind's counter is stored under (event + "task_progress_" + id), or nothing for
// kinds without a counter (UpgradeCard, unknown values).
std::optional<std::string> CounterId(TypeQuest kind);

// `quest` with CurrentProgress = min(counter, target) and QuestDone = (progress == target); a
// target of 0 is done at once, a negative counter counts as 0.
QuestData WithProgress(QuestData quest, int32_t counter);

// Whether `claimedList` (ids joined by ",") holds `id` as a whole entry: "12,7" holds 7, not 1.
bool IsClaimed(std::string_view claimedList, int32_t id);

// Done and not yet claimed.
bool IsClaimable(const QuestData& quest, std::string_view claimedList);

// The position of the set that day counter `day` picks among `setCount` sets: max(day mod n, 0),
// the remainder taking the sign of `day`, so a negative counter picks set 0. `setCount` > 0.
std::size_t DaySetIndex(int32_t day, std::size_t setCount);

// The amount a row shows for a reward: gold in display units (stored units times the display
// factor), every other kind as it is.
int64_t DisplayedReward(RewardType type, int32_t amount, int32_t goldDisplayFactor);

// The kind the final reward pays: Gold for Gold, Gem for every other kind.
RewardType FinalRewardKind(RewardType typeRewardDay);

}  // namespace QuestRules
