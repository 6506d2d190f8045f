// MyRankData: the player's leaderboard identity in stored settings. Each getter reads its key
// with its default, each setter writes it (no save of its own).
//
//   "player_name"  PlayerName   ""   the name entries (leaderboard, profile); shown as "You" or "Player" when empty
//   "stt_rank"     sttRank      0    the player's rank number, re-rolled every launch, moved by re-ranking
//   "country_code" countryCode  ""   two-letter lower-case region code
//   "avrtar"       avrtar       ""   avatar number as decimal text
#pragma once

#include <cstdint>
#include <string>

class MyRankData {
public:
    static constexpr const char* kPlayerName = "player_name";
    static constexpr const char* kSttRank = "stt_rank";
    static constexpr const char* kCountryCode = "country_code";
    static constexpr const char* kAvatar = "avrtar";

    static std::string PlayerName();
    static void SetPlayerName(const std::string& value);
    static int32_t sttRank();
    static void SetSttRank(int32_t value);
    static std::string countryCode();
    static void SetCountryCode(const std::string& value);
    static std::string avrtar();
    static void SetAvrtar(const std::string& value);

    // PlayerName, or `whenEmpty` when none is stored ("You" on the leaderboards, "Player" on the
    // search and result screens).
    static std::string DisplayName(const char* whenEmpty);
};
