/*
 * Keeps a list of ids as one comma-joined settings string. There is no copy in memory: ContainsId
 * and AddId parse the string each time, so a change or a clear counts from the next call. AddId
 * rewrites the whole list, which also drops pieces the parser skipped: "0,x" plus id 2 is stored
 * as "0,2".
 */
#include "battle/leaderboard/reward_point_saved_ids.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "platform/prefs.h"

std::vector<int32_t> RewardPointSavedIds::LoadIntArray() {
    const std::string text = platform::Prefs::GetString(KEY_SAVED_IDS, "");
    std::vector<int32_t> ids;
    std::string_view rest(text);
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const std::string_view piece = rest.substr(0, comma);
        int32_t value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The piece must be used up to its end, so "12a" is skipped instead of read as 12; a
        // number too big for int32_t is skipped too.
        if (!piece.empty() && error == std::errc() && end == piece.data() + piece.size()) ids.push_back(value);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return ids;
}

void RewardPointSavedIds::SaveIntArray(const std::vector<int32_t>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + std::to_string(values[i]);
    platform::Prefs::SetString(KEY_SAVED_IDS, text);
    platform::Prefs::Save();
}

bool RewardPointSavedIds::ContainsId(int32_t id) {
    const std::vector<int32_t> ids = LoadIntArray();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool RewardPointSavedIds::AddId(int32_t id) {
    std::vector<int32_t> ids = LoadIntArray();
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) return false;
    ids.push_back(id);
    SaveIntArray(ids);
    return true;
}

void RewardPointSavedIds::ClearSavedIds() {
    platform::Prefs::DeleteKey(KEY_SAVED_IDS);
    platform::Prefs::Save();
}
