// ClaimRewardCollection: the card ids whose one-time collection reward was paid, in stored
// settings under "KEY_CLAIM_REWARD_IDS": the ids in claiming order joined by "|", each once.
#pragma once

#include <string>
#include <string_view>

class ClaimRewardCollection {
public:
    static constexpr const char* KEY_CLAIM_REWARD_IDS = "KEY_CLAIM_REWARD_IDS";
    static constexpr const char* SEPARATOR = "|";

    // Appends the id (saved at once) unless it is empty or already there.
    static void Add(const std::string& id);
    // Whether exactly this id (case-sensitive) is stored; false for an empty id.
    static bool Contains(std::string_view id);
};
