// SortDifficultyDraws: the sort generator's draws from a difficulty asset: each min/max pair a
// uniform integer in [min, max] (both ends), the turn value in [0, 1]; all from `rules`, the game's
// rules stream.
#pragma once

#include "minigames/so_lv_diff_sort_card.h"
#include "minigames/sort/i_sort_draws.h"
#include "platform/random.h"

class SortDifficultyDraws final : public ISortDraws {
public:
    SortDifficultyDraws(const SO_LvDiff_SortCard& difficulty, platform::Random& rules) : d_(difficulty), rules_(rules) {}

    int32_t ClassNumber() override { return Inclusive(d_.minClass, d_.maxClass); }
    int32_t CardWithClass() override { return Inclusive(d_.minCardWithClass, d_.maxCardWithClass); }
    int32_t Holder() override { return Inclusive(d_.minHolder, d_.maxHolder); }
    int32_t Stack() override { return Inclusive(d_.minStack, d_.maxStack); }
    int32_t CardInStack() override { return Inclusive(d_.minCardInStack, d_.maxCardInStack); }
    int32_t ClassInStack() override { return Inclusive(d_.minClassInStack, d_.maxClassInStack); }
    float Turn() override { return rules_.Value(); }

private:
    int32_t Inclusive(int32_t min, int32_t max) { return rules_.Range(min, max + 1); }

    const SO_LvDiff_SortCard& d_;
    platform::Random& rules_;
};
