/*
 * Compares the rich-text markup built for a size, a colour name or a colour value, and the hex
 * digits behind the latter, with exact strings.
 */
#include "framework/utils/text_utils.h"

#include <gtest/gtest.h>

namespace {

using platform::Color;

TEST(TextUtilsTest, TagsWithSizeOutermost) {
    EXPECT_EQ(TextUtils::TextWith("Hi", 40), "<size=40>Hi</size>");
    EXPECT_EQ(TextUtils::TextWith("Hi", "red"), "<color=red>Hi</color>");
    EXPECT_EQ(TextUtils::TextWith("Hi", "red", 40), "<size=40><color=red>Hi</color></size>");
    // Alpha is not written: 0.2 here leaves the tag at six digits.
    EXPECT_EQ(TextUtils::TextWith("Hi", Color(1, 0, 0, 0.2f)), "<color=#FF0000>Hi</color>");
    EXPECT_EQ(TextUtils::TextWith("Hi", Color(0, 1, 0, 1), 12), "<size=12><color=#00FF00>Hi</color></size>");
}

TEST(TextUtilsTest, ColourDigitsClampAndRound) {
    EXPECT_EQ(TextUtils::HexRgb(Color(2.0f, -1.0f, 0.5f, 1)), "FF0080");  // 127.5 rounds to the even 128
    // 0.1 * 255 is about 25.5 and gives 26 (1A), and 0.2 * 255 gives 51 (33).
    EXPECT_EQ(TextUtils::HexRgb(Color(0.1f, 0.2f, 1.0f / 255.0f, 1)), "1A3301");
}

}  // namespace
