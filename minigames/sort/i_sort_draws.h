// ISortDraws: the random values the sort board generator asks for, in the order it asks (see
// SortBoardGenerator). SortDifficultyDraws draws them from a difficulty and the rules stream;
// tests script them.
#pragma once

#include <cstdint>

class ISortDraws {
public:
    virtual ~ISortDraws() = default;
    // Each a fresh draw in the difficulty's inclusive range.
    virtual int32_t ClassNumber() = 0;
    virtual int32_t CardWithClass() = 0;
    virtual int32_t Holder() = 0;
    virtual int32_t Stack() = 0;
    virtual int32_t CardInStack() = 0;
    virtual int32_t ClassInStack() = 0;
    // A value in [0, 1], both ends possible: a stack is turned over when it is above 0.3.
    virtual float Turn() = 0;
};
