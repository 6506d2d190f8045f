/*
 * Picks the battle row to play and works out how one result changes the counters, without storing
 * anything itself. RowOf asks WantedPlay for a play number and searches the rows for it;
 * AfterResult takes a copy of the counters and returns it changed.
 */
#include "battle/rules/tournament_rule.h"

#include <algorithm>
#include <cmath>
#include <limits>

int32_t TournamentRule::WantedPlay(int32_t countTimePlay, int32_t currLevel, std::size_t rowCount) {
    return countTimePlay >= 0 && static_cast<std::size_t>(countTimePlay) <= rowCount ? countTimePlay : currLevel;
}

const DataGameBattle* TournamentRule::RowOf(std::span<const DataGameBattle> rows, int32_t countTimePlay,
                                            int32_t currLevel) {
    const int32_t wanted = WantedPlay(countTimePlay, currLevel, rows.size());
    for (const DataGameBattle& row : rows) {
        // The pointer refers into the caller's rows and is valid only as long as they are.
        if (row.TimePlay == wanted) return &row;
    }
    return nullptr;
}

TournamentCounters TournamentRule::AfterResult(TournamentCounters c, bool isWin, std::size_t rowCount) {
    static constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    auto bounded = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), kMax)); };
    // Sums are made in 64 bits and then clamped, so a counter at the largest int stays there
    // instead of overflowing.
    c.plays = bounded(int64_t{c.plays} + 1);
    if (isWin) {
        c.wins = bounded(int64_t{c.wins} + 1);
        c.countLose = bounded(int64_t{c.countLose} - 1);
    } else {
        c.countLose = bounded(int64_t{c.countLose} + 1);
    }
    c.countTimePlay = bounded(int64_t{c.countTimePlay} + 1);
    c.currLevel = bounded(int64_t{c.currLevel} + 1);
    // With 30 rows, level 30 becomes 31 and returns to 15.
    if (c.currLevel < 0 || static_cast<std::size_t>(c.currLevel) > rowCount) c.currLevel = kReplayFrom;
    const int64_t score = int64_t{c.score} + (isWin ? kWinScore : -kLossScore);
    // A loss at score 3 gives -2, stored as 0.
    c.score = static_cast<int32_t>(std::clamp<int64_t>(score, 0, kMax));
    return c;
}

int32_t TournamentRule::DurationSeconds(double startSeconds, double endSeconds) {
    const double seconds = std::floor(endSeconds - startSeconds);
    // Written as a negation so that a NaN difference also gives 0.
    if (!(seconds > 0)) return 0;
    return seconds >= static_cast<double>(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                              : static_cast<int32_t>(seconds);
}
