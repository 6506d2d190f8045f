/*
 * Makes up leaderboard rows and moves the player's row when the score changes. MakeWindow builds
 * the list that UpdateRank later edits in place, and both rely on the player sitting at kPlayerRow
 * with points descending down the list. UpdateRank restores that position by adding rows at one
 * end and dropping as many at the other. The order of the random draws decides what a seed yields,
 * so reordering them changes the rows.
 */
#include "battle/rules/leaderboard_rule.h"

#include <algorithm>

namespace {

DataUser MadeUp(const CustomDataRank& table, platform::Random& random, int32_t stt, int32_t points) {
    DataUser row;
    row.name = table.GetRandomName(random);
    row.stt = stt;
    row.flag = table.GetRandomFlag(random);
    row.avartar = CustomDataRank::RandomAvatar(random);
    row.rankPoint = points;
    return row;
}

}  // namespace

std::array<DataUser, LeaderboardRule::kTopRows> LeaderboardRule::MakeTopRank(const CustomDataRank& table,
                                                                            platform::Random& random) {
    std::array<DataUser, kTopRows> top;
    const int32_t base = random.Range(9000, 10000);
    for (int32_t i = 0; i < kTopRows; ++i) {
        DataUser& row = top[static_cast<size_t>(i)];
        row.name = table.GetRandomName(random);
        row.stt = i + 1;
        row.flag = table.GetRandomFlag(random);
        row.avartar = CustomDataRank::RandomAvatar(random);
        // Row 0 multiplies by 0 and keeps base, row 1 loses 125..499 and row 2 loses 2 x
        // (250..499), that is 500..998, so the three stay in strictly descending order.
        row.rankPoint = base - i * random.Range(125 * i, 500);
    }
    return top;
}

// The upper bound of an integer Range is excluded, hence the + 1.
int32_t LeaderboardRule::RollRank(platform::Random& random) { return random.Range(kRankMin, kRankMax + 1); }

std::vector<DataUser> LeaderboardRule::MakeWindow(const Player& player, const CustomDataRank& table,
                                                  platform::Random& random) {
    std::vector<DataUser> rows;
    rows.reserve(kWindowRows);
    // Row 49 comes after 49 steps of 5, which use up the 245 and leave it starting at the player's
    // score.
    int32_t points = player.score + 245;
    for (int32_t i = 0; i < kWindowRows; ++i) {
        const int32_t stt = player.rank - kPlayerRow + i;
        if (i == kPlayerRow) {
            rows.push_back(DataUser{player.name, stt, player.flag, player.avatar, player.score});
        } else {
            // The extra 0..4 stays below the step of 5, so neighbouring made-up rows cannot tie or
            // change order.
            rows.push_back(MadeUp(table, random, stt, points + random.Range(0, 5)));
        }
        points -= 5;
    }
    return rows;
}

int32_t LeaderboardRule::UpdateRank(std::vector<DataUser>& rows, int32_t score, const CustomDataRank& table,
                                    platform::Random& random) {
    if (rows.size() != static_cast<size_t>(kWindowRows)) return rows.size() > kPlayerRow ? rows[kPlayerRow].stt : 0;
    const int32_t old = rows[kPlayerRow].rankPoint;
    rows[kPlayerRow].rankPoint = score;
    int passed = 0;
    if (old < score) {
        // Ranks are adjusted while counting, before any row moves, so the indices still refer to
        // the old layout. The scan stops at the first row not below the score.
        for (int i = kPlayerRow - 1; i >= 0 && rows[static_cast<size_t>(i)].rankPoint < score; --i, ++passed)
            rows[static_cast<size_t>(i)].stt += 1;
        if (passed > 0) {
            DataUser player = rows[kPlayerRow];
            player.stt -= passed;
            rows.erase(rows.begin() + kPlayerRow);
            // With 3 rows passed the player lands at index 47, and the three rows then added in
            // front bring it back to 50.
            rows.insert(rows.begin() + (kPlayerRow - passed), player);
            for (int k = 0; k < passed; ++k) {
                rows.pop_back();
                const DataUser& top = rows.front();
                rows.insert(rows.begin(), MadeUp(table, random, top.stt - 1, top.rankPoint + random.Range(0, 5)));
            }
        }
    } else {
        // An unchanged score also takes this branch and passes nobody while the rows below hold no
        // more points.
        for (int i = kPlayerRow + 1; i < kWindowRows && rows[static_cast<size_t>(i)].rankPoint > score; ++i, ++passed)
            rows[static_cast<size_t>(i)].stt -= 1;
        if (passed > 0) {
            DataUser player = rows[kPlayerRow];
            player.stt += passed;
            rows.erase(rows.begin() + kPlayerRow);
            // After the erase 99 rows remain, so even 49 passed rows give index 99, the end, which
            // insert accepts. Dropping rows at the front then slides the player back to 50.
            rows.insert(rows.begin() + (kPlayerRow + passed), player);
            for (int k = 0; k < passed; ++k) {
                rows.erase(rows.begin());
                const DataUser& bottom = rows.back();
                rows.push_back(
                    MadeUp(table, random, bottom.stt + 1, std::max(bottom.rankPoint - random.Range(0, 5), 0)));
            }
        }
    }
    return rows[kPlayerRow].stt;
}
