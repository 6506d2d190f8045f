/*
 * Keeps a set of ids as one joined string in Prefs. Both methods read and split that string afresh
 * on each call, so there is no copy in memory to keep in step.
 */
#include "battle/tournament/claim_reward_collection.h"

#include <vector>

#include "platform/prefs.h"

namespace {

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> ids;
    if (text.empty()) return ids;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find(ClaimRewardCollection::SEPARATOR, start);
        ids.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return ids;
}

}  // namespace

void ClaimRewardCollection::Add(const std::string& id) {
    if (id.empty()) return;
    std::string text = platform::Prefs::GetString(KEY_CLAIM_REWARD_IDS, "");
    for (const std::string& known : Split(text))
        if (known == id) return;
    // The first id gets no separator in front, otherwise Split would return an empty id before it.
    // Comparing whole pieces above keeps "c1" distinct from a stored "c10".
    text += (text.empty() ? "" : SEPARATOR) + id;
    platform::Prefs::SetString(KEY_CLAIM_REWARD_IDS, text);
    platform::Prefs::Save();
}

bool ClaimRewardCollection::Contains(std::string_view id) {
    if (id.empty()) return false;
    for (const std::string& known : Split(platform::Prefs::GetString(KEY_CLAIM_REWARD_IDS, "")))
        if (known == id) return true;
    return false;
}
