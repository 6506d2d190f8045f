/*
 * Checks the replacement of text between two markers, and the refusal of input where no such text
 * can be found.
 */
#include "framework/quarn_engine/ultis/string_extension.h"

#include <gtest/gtest.h>

#include <stdexcept>


namespace {

using QuarnEngine::Ultis::StringExtension;

TEST(StringExtensionTest, ReplacesTheTextBetweenMarkersEverywhere) {
    // The markers only pick the text to look for; each occurrence is then replaced, so the x
    // outside the brackets changes too.
    EXPECT_EQ(StringExtension::ReplaceStringBetween("<x> and x", "<", ">", "y"), "<y> and y");
    EXPECT_EQ(StringExtension::ReplaceStringBetween("name=[old] rest", "[", "]", "new"), "name=[new] rest");
}

TEST(StringExtensionTest, RefusesMissingReversedOrEmptyRanges) {
    EXPECT_THROW(StringExtension::ReplaceStringBetween("a[b", "[", "]", "y"), std::invalid_argument);   // no end
    EXPECT_THROW(StringExtension::ReplaceStringBetween("]a[", "[", "]", "y"), std::invalid_argument);   // reversed
    EXPECT_THROW(StringExtension::ReplaceStringBetween("a[]b", "[", "]", "y"), std::invalid_argument);  // empty
}

}  // namespace
