// LeaderboardRule: the generated leaderboard as plain values: the top three players of a launch,
// the window of 100 rows around the player, and the re-ranking that moves the player's row after
// the score changed. There is no server: every other row is made up from the CustomDataRank table
// with the random source passed in.
//
//   auto top = LeaderboardRule::MakeTopRank(table, random);
//   auto rows = LeaderboardRule::MakeWindow({name, flag, avatar, score, rank}, table, random);
//   int32_t rank = LeaderboardRule::UpdateRank(rows, newScore, table, random);   // the new rank
//
// The window: row i (0..99) has the rank number rank - 50 + i, so the player's row 50 carries the
// player's own rank (the number the other screens show for the player too). Row i other than 50
// holds score + 245 - 5 i + (0..4) points: row 49 holds score..score + 4, row 51 score - 10 ..
// score - 6; nothing floors them at creation.
//
// Re-ranking keeps the player's row at index 50 and the window at 100 rows. On a rise it passes
// the rows above whose points are below the new score (ties stay above), each moving down one
// place (rank + 1); the player's rank falls by the number passed, n; n new rows are made at the
// top (rank one less and 0..4 points more than the row then on top) and n dropped at the bottom.
// A fall mirrors it: rows below with more points than the score (ties stay below) move up, the
// player's rank grows by n, n rows are made at the bottom (0..4 points fewer, never below 0) and
// n dropped at the top. A rise past every row above (50) or a fall past every row below (49)
// works the same way, so the player's row and its neighbours stay ordered; new rows take avatars
// 1..31, the pictures that exist.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/leaderboard/custom_data_rank.h"
#include "battle/leaderboard/data_user.h"
#include "platform/random.h"

class LeaderboardRule {
public:
    static constexpr int kWindowRows = 100;
    static constexpr int kPlayerRow = 50;
    static constexpr int kTopRows = 3;
    static constexpr int32_t kRankMin = 3000;  // a rolled rank lies in kRankMin..kRankMax
    static constexpr int32_t kRankMax = 4999;

    struct Player {
        std::string name;    // as shown ("You" for an empty stored name)
        std::string flag;
        std::string avatar;
        int32_t score = 0;
        int32_t rank = 0;    // the player's rank number
    };

    // The top three: base 9000..9999, player i has base - i x (125 i .. 499) points and rank i + 1.
    static std::array<DataUser, kTopRows> MakeTopRank(const CustomDataRank& table, platform::Random& random);
    // A rank number in kRankMin..kRankMax.
    static int32_t RollRank(platform::Random& random);
    // The 100 rows around the player (see above).
    static std::vector<DataUser> MakeWindow(const Player& player, const CustomDataRank& table, platform::Random& random);
    // Re-ranks the player's row (index 50) for `score` (see above) and returns the player's new
    // rank number. A window that is not 100 rows long is left alone (its row 50 rank returned, or 0).
    static int32_t UpdateRank(std::vector<DataUser>& rows, int32_t score, const CustomDataRank& table,
                              platform::Random& random);
};
