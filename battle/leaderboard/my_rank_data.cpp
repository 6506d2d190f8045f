/*
 * Passes each value straight to the platform's preference store without caching, so a getter
 * returns what the last setter wrote.
 */
#include "battle/leaderboard/my_rank_data.h"

#include "platform/prefs.h"

std::string MyRankData::PlayerName() { return platform::Prefs::GetString(kPlayerName, ""); }
void MyRankData::SetPlayerName(const std::string& value) { platform::Prefs::SetString(kPlayerName, value); }
int32_t MyRankData::sttRank() { return platform::Prefs::GetInt(kSttRank, 0); }
void MyRankData::SetSttRank(int32_t value) { platform::Prefs::SetInt(kSttRank, value); }
std::string MyRankData::countryCode() { return platform::Prefs::GetString(kCountryCode, ""); }
void MyRankData::SetCountryCode(const std::string& value) { platform::Prefs::SetString(kCountryCode, value); }
std::string MyRankData::avrtar() { return platform::Prefs::GetString(kAvatar, ""); }
void MyRankData::SetAvrtar(const std::string& value) { platform::Prefs::SetString(kAvatar, value); }

// The fallback is returned but not stored, so PlayerName stays empty and RankPanel keeps asking
// for a name. whenEmpty must not be null, since a std::string is built from it.
std::string MyRankData::DisplayName(const char* whenEmpty) {
    std::string name = PlayerName();
    return name.empty() ? std::string(whenEmpty) : name;
}
