/*
 * Checks predicate search over lists, including an empty one and an unsorted one with a repeated
 * value, which the find-all search sorts as a side effect.
 */
#include "framework/extensions/binary_search_helper.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BinarySearchHelperTest, FindsAMatchWhereverItStandsAndItsNeighbours) {
    auto byValue = [](const int& a, const int& b) { return a < b; };
    std::vector<int> empty;
    // The predicate accepts anything, so -1 and the empty result come from the list having no
    // elements.
    EXPECT_EQ(BinarySearchHelper::BinarySearch<int>(empty, [](const int&) { return true; }, byValue), -1);
    EXPECT_TRUE(BinarySearchHelper::BinarySearchFindAll<int>(empty, [](const int&) { return true; }, byValue).empty());

    // The only match at either end is still found (a halving search would step past it).
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7};
    for (int target : list) {
        SCOPED_TRACE(target);
        int index = BinarySearchHelper::BinarySearch<int>(list, [=](const int& v) { return v == target; }, byValue);
        EXPECT_EQ(index, target - 1);
    }
    EXPECT_EQ(BinarySearchHelper::Find<int>(list, [](const int& v) { return v > 10; }), 0);  // T{}

    std::vector<int> shuffled{9, 4, 2, 4, 7, 4, 1};
    // The three 4s stand apart at indexes 1, 3 and 5; sorting brings them together at 2 to 4.
    auto fours = BinarySearchHelper::BinarySearchFindAll<int>(shuffled, [](const int& v) { return v == 4; }, byValue);
    EXPECT_EQ(fours, (std::vector<int>{4, 4, 4}));
    EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 4, 4, 4, 7, 9}));  // sorted in place
}

}  // namespace
