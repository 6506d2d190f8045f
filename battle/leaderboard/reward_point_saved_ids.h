// RewardPointSavedIds: the claimed milestones of the score reward track, in stored settings under
// "REWARD_POINT_SAVED_IDS": their ids in claim order joined by "," ("0,1,3"); "" or a missing key
// is none. Reading skips pieces that are not whole numbers ("0,,x,2" reads as 0 and 2).
#pragma once

#include <cstdint>
#include <vector>

class RewardPointSavedIds {
public:
    static constexpr const char* KEY_SAVED_IDS = "REWARD_POINT_SAVED_IDS";

    static std::vector<int32_t> LoadIntArray();
    // Stores the ids joined by "," and saves at once.
    static void SaveIntArray(const std::vector<int32_t>& values);
    static bool ContainsId(int32_t id);
    // Appends the id and saves at once; false (nothing written) when it is already there.
    static bool AddId(int32_t id);
    // Deletes the key and saves.
    static void ClearSavedIds();
};
