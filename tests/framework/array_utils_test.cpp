/*
 * Checks helpers that add to and remove from a vector in place, on one vector carried from step to
 * step, so each expected list depends on the calls before it.
 */
#include "framework/extensions/array_utils.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using Tolm::Utils::ArrayUtils;

TEST(ArrayUtilsTest, GrowsAndShrinksAndRefusesBadArguments) {
    std::vector<int> values{5};
    ArrayUtils::RemoveAt(values, 0);
    EXPECT_TRUE(values.empty());
    ArrayUtils::Add(values, 1);
    ArrayUtils::AddRange(values, 3, std::vector<int>{2, 3});  // fewer values: the last stays default
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 0}));
    // Remove takes a value and RemoveAt an index: {1, 2, 3, 0} loses its 0, then the 2 at index 1.
    ArrayUtils::Remove(values, 0);
    ArrayUtils::RemoveAt(values, 1);
    EXPECT_EQ(values, (std::vector<int>{1, 3}));

    EXPECT_THROW(ArrayUtils::Remove(values, 9), std::invalid_argument);
    // Index 2 equals the size, so it is the first one out of range.
    EXPECT_THROW(ArrayUtils::RemoveAt(values, 2), std::invalid_argument);
    EXPECT_THROW(ArrayUtils::RemoveAt(values, -1), std::invalid_argument);
    EXPECT_EQ(values, (std::vector<int>{1, 3}));
    // More values than the count: the first `count` are written, then the error.
    EXPECT_THROW(ArrayUtils::AddRange(values, 1, std::vector<int>{7, 8}), std::out_of_range);
    EXPECT_EQ(values, (std::vector<int>{1, 3, 7}));
}

}  // namespace
