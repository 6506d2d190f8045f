// TournamentRule: the tournament's counters around one battle as plain values: which battle row
// a battle plays, what one result does to the stored counters, and the measured duration.
//
//   const DataGameBattle* row = TournamentRule::RowOf(rows, countTimePlay, currLevel);
//   TournamentCounters next = TournamentRule::AfterResult(counters, /*isWin=*/true, rows.size());
//
// Row choice: the first battles play the rows whose TimePlay is 1, 2, 3, ... in turn; once the
// play counter passes the number of rows the battles follow CurrLevelBattlePVP, which advances by
// one per battle from 15 and wraps back to 15 after the last row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "battle/tournament/data_game_battle.h"

// The stored tournament counters (DataManager's properties of the same meaning).
struct TournamentCounters {
    int32_t countTimePlay = 1;  // CountTimePlayBattlePVP: the play number of the coming battle
    int32_t currLevel = 15;     // CurrLevelBattlePVP: the row followed after the first rows
    int32_t countLose = 0;      // CountLosePvp: losses minus wins, unbounded
    int32_t score = 0;          // ScorePVP, never below 0
    int32_t wins = 0;           // CountWinPVP
    int32_t plays = 0;          // CountPlayPVP

    friend bool operator==(const TournamentCounters&, const TournamentCounters&) = default;
};

class TournamentRule {
public:
    static constexpr int32_t kWinScore = 20;
    static constexpr int32_t kLossScore = 5;
    static constexpr int32_t kReplayFrom = 15;

    // The play number whose row the coming battle plays: countTimePlay while it is within the
    // rows, else currLevel.
    static int32_t WantedPlay(int32_t countTimePlay, int32_t currLevel, std::size_t rowCount);
    // The first row (table order) of the wanted play number, or null when none has it.
    static const DataGameBattle* RowOf(std::span<const DataGameBattle> rows, int32_t countTimePlay, int32_t currLevel);
    // The counters after one result (a surrender is a loss): plays + 1, wins + 1 and countLose - 1 on
    // a win, countLose + 1 on a loss, countTimePlay + 1, currLevel + 1 (back to 15 past the last
    // row), score + 20 on a win and - 5 on a loss, never below 0 nor above the largest int.
    static TournamentCounters AfterResult(TournamentCounters counters, bool isWin, std::size_t rowCount);
    // Whole seconds from start to end, fraction dropped, never below 0.
    static int32_t DurationSeconds(double startSeconds, double endSeconds);
};
