// ScriptedSortDraws: the sort generator's draws read from lists, in order; a list that runs out
// repeats its last value (so "all 1" is a list of one).
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "minigames/sort/i_sort_draws.h"

namespace minigames_test {

class ScriptedSortDraws final : public ISortDraws {
public:
    std::vector<int32_t> classNumber{2}, cardWithClass{10}, holder{6}, stack{4}, cardInStack{4}, classInStack{1};
    std::vector<float> turn{0.0f};

    int32_t ClassNumber() override { return Next(classNumber, classNumberAt_); }
    int32_t CardWithClass() override { return Next(cardWithClass, cardWithClassAt_); }
    int32_t Holder() override { return Next(holder, holderAt_); }
    int32_t Stack() override { return Next(stack, stackAt_); }
    int32_t CardInStack() override { return Next(cardInStack, cardInStackAt_); }
    int32_t ClassInStack() override { return Next(classInStack, classInStackAt_); }
    float Turn() override { return Next(turn, turnAt_); }

private:
    template <class T>
    static T Next(const std::vector<T>& values, std::size_t& at) {
        EXPECT_FALSE(values.empty());
        if (values.empty()) return T{};
        const T value = values[std::min(at, values.size() - 1)];
        ++at;
        return value;
    }
    std::size_t classNumberAt_ = 0, cardWithClassAt_ = 0, holderAt_ = 0, stackAt_ = 0, cardInStackAt_ = 0,
                classInStackAt_ = 0, turnAt_ = 0;
};

}  // namespace minigames_test
