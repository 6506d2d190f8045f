/*
 * Checks the random helpers by properties that hold for any seed: shuffles keep their elements,
 * ranges keep their bounds and equal seeds give equal sequences. Shuffle draws its seed from the
 * engine's clock, so the fixture installs a fake clock that tests move by hand. RandomSystem
 * instead follows the seed set through InitSeed.
 */
#include "framework/utils/random_utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <set>
#include <vector>

#include "platform/engine.h"
#include "platform/fake_clock.h"

namespace {

using Tolm::Utils::RandomUtils;

// Ownership of the clock moves into the options, while the caller's pointer is set to the same
// object; that pointer is usable only as long as the engine keeps the clock.
platform::Engine::Options WithClock(platform::FakeClock*& clock) {
    auto owned = std::make_unique<platform::FakeClock>();
    clock = owned.get();
    platform::Engine::Options options;
    options.seed = 1234;
    options.clock = std::move(owned);
    return options;
}

class RandomUtilsTest : public testing::Test {
protected:
    // Must stay declared before the engine. Members are initialised in declaration order, so the
    // other way round this nullptr would overwrite the pointer WithClock had just stored.
    platform::FakeClock* clock = nullptr;
    platform::Engine engine{WithClock(clock)};
};

TEST_F(RandomUtilsTest, ShuffleGivesAPermutationAndReachesEveryOrder) {
    std::set<std::vector<int>> orders;
    // Four cards have 4! = 24 orders. With 200 even shuffles the chance of missing one of them is
    // about half a percent, so fewer rounds would make the final check fragile.
    for (int round = 0; round < 200; ++round) {
        std::vector<int> cards = {1, 2, 3, 4};
        RandomUtils::Shuffle(cards);
        std::vector<int> sorted = cards;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3, 4}));
        orders.insert(cards);
        clock->Advance(platform::TimeSpan::FromMilliseconds(1));  // a new seed for the next call
    }
    EXPECT_EQ(orders.size(), 24u);
}

TEST_F(RandomUtilsTest, ShuffleOfTinyListsAndAtOneInstant) {
    std::vector<int> empty;
    RandomUtils::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one = {7};
    RandomUtils::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    // Each call makes its generator from the clock, so two calls at one instant agree.
    std::vector<int> a(10), b(10);
    std::iota(a.begin(), a.end(), 0);
    std::iota(b.begin(), b.end(), 0);
    RandomUtils::Shuffle(a);
    RandomUtils::Shuffle(b);
    EXPECT_EQ(a, b);
}

TEST_F(RandomUtilsTest, RangesIncludeTheirTop) {
    bool sawTop = false;
    for (int i = 0; i < 500; ++i) {
        // Both ends belong to the range, so equal bounds are valid and leave a single possible
        // result.
        EXPECT_EQ(RandomUtils::RandomInt(3, 3), 3);
        const int die = RandomUtils::RandomInt(1, 6);
        ASSERT_GE(die, 1);
        ASSERT_LE(die, 6);
        sawTop = sawTop || die == 6;
        const int coin = RandomUtils::RandomSystem(0, 1);
        ASSERT_TRUE(coin == 0 || coin == 1);
        const float f = RandomUtils::RandomFloat(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        // Leaves a little room above 1 for float rounding at the top of the range.
        ASSERT_LE(f, 1.0001f);
    }
    EXPECT_TRUE(sawTop);
}

TEST_F(RandomUtilsTest, InitSeedRepeatsTheSystemSequence) {
    RandomUtils::InitSeed(99);
    std::vector<int> first;
    for (int i = 0; i < 8; ++i) first.push_back(RandomUtils::RandomSystem(0, 1000));
    // Setting the same seed again restarts the sequence, so the next eight draws repeat the first
    // eight.
    RandomUtils::InitSeed(99);
    std::vector<int> second;
    for (int i = 0; i < 8; ++i) second.push_back(RandomUtils::RandomSystem(0, 1000));
    EXPECT_EQ(first, second);
}

TEST_F(RandomUtilsTest, RandomRangeScramblesOnlyItsStretch) {
    std::vector<int> list = {0, 1, 2, 3, 4, 5};
    RandomUtils::RandomRange(list, 2, 2);
    EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Both indices are inclusive: 2 to 4 mixes three elements and leaves positions 0, 1 and 5
    // alone.
    RandomUtils::RandomRange(list, 2, 4);
    EXPECT_EQ((std::vector<int>{list[0], list[1], list[5]}), (std::vector<int>{0, 1, 5}));
    std::vector<int> middle = {list[2], list[3], list[4]};
    std::sort(middle.begin(), middle.end());
    EXPECT_EQ(middle, (std::vector<int>{2, 3, 4}));
    RandomUtils::RandomRange(list);  // the whole list
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    std::vector<int> empty;
    // An empty list is accepted whatever the start index, while a list with elements rejects a
    // negative one. GetRandom has no element to return from an empty list, so it throws.
    RandomUtils::RandomRange(empty, -3);
    EXPECT_THROW(RandomUtils::RandomRange(list, -2), std::out_of_range);
    EXPECT_THROW(RandomUtils::GetRandom(empty), std::out_of_range);
}

}  // namespace
