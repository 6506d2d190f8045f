/*
 * Checks the text helpers that expand short number forms, shorten long ones, print a time as hours
 * and strip rich-text tags. Numbers stay strings throughout, since the largest suffix stands for
 * 72 zeros, far beyond any built-in integer.
 */
#include "framework/quarn_engine/ultis/obj_extend.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using QuarnEngine::Ultis::objExtend;

struct TextCase {
    std::string input;
    std::string expected;
};

// Two-letter suffixes start at aa with 15 zeros and gain three per letter, so ab has 18 and at has
// 72. Decimals use up zeros of the suffix: 1.5aa is 15 followed by 14 zeros. Those left over are
// cut, not rounded, so 1.2345K gives 1234.
TEST(ObjExtendTest, ClearDotExpandsSuffixesAndDropsUncoveredDecimals) {
    const std::vector<TextCase> cases = {
        {"1.5K", "1500"},
        {"1.25M", "1250000"},
        {"1.2345K", "1234"},
        {"15K", "15000"},
        {"2ab", "2" + std::string(18, '0')},
        {"1.5aa", "15" + std::string(14, '0')},
        {"3at", "3" + std::string(72, '0')},
        {"1.5", "15"},  // no suffix: only the dot goes
        {" 1 2 K ", "12000"},
        {"42", "42"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(objExtend::clearDot(c.input), c.expected);
    }
    EXPECT_THROW(objExtend::clearDot("a"), std::invalid_argument);
}

TEST(ObjExtendTest, ToKMBTAPicksTheFormByDigitCount) {
    const std::vector<TextCase> cases = {
        {"999", "999"},
        {"007", "7"},
        {"1234", "1.2K"},
        {"2000", "2K"},
        {"-100", "-0.1K"},  // the minus sign counts toward the length
        {"1500000", "1.5M"},
        {"1.5K", "1.5K"},
        {"2500000000", "2.5B"},
        {"1234567890123", "1.235T"},
        {"1" + std::string(15, '0'), "1aa"},
        {"999" + std::string(15, '0'), "999aa"},
        {"1" + std::string(18, '0'), "1ab"},
        {"2ab", "2ab"},
        {"1" + std::string(74, '0'), "100at"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(objExtend::ToKMBTA(c.input), c.expected);
    }
    EXPECT_THROW(objExtend::ToKMBTA("1.5k"), std::invalid_argument);
    // With 74 zeros the number is still 100at; one more digit would need a suffix after at, and
    // there is none.
    EXPECT_THROW(objExtend::ToKMBTA("1" + std::string(75, '0')), std::out_of_range);
}

// Whole days and leftover seconds are dropped: 90000 s is 25 hours and gives 1.0H, and 3659 s
// counts as one hour flat. Minutes become a fraction of the hour, so 4500 s is 1.25H.
TEST(ObjExtendTest, ToTimeHourKeepsHoursAndMinutesOfTheDay) {
    const std::vector<std::pair<int, std::string>> cases = {
        {5400, "1.5H"}, {7200, "2.0H"}, {1800, ".5H"}, {90000, "1.0H"}, {0, ".0H"}, {4500, "1.25H"}, {3659, "1.0H"},
    };
    for (const auto& [seconds, expected] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(objExtend::toTimeHour(seconds), expected);
    }
}

TEST(ObjExtendTest, RichTextTagsAreRemoved) {
    EXPECT_EQ(objExtend::RemoveRichTextDynamicTag("<color=red>red</color> text", "color"), "red text");
    EXPECT_EQ(objExtend::RemoveRichTextDynamicTag("<size=40>a</size><size=20>b</size>", "size"), "ab");
    // An opening tag without its ">" stops the removal; the text stays as it was.
    EXPECT_EQ(objExtend::RemoveRichTextDynamicTag("<size=40 big", "size"), "<size=40 big");
    // The opening tag is matched by case and stays, while the lower-case closing tag is still
    // removed.
    EXPECT_EQ(objExtend::RemoveRichTextDynamicTag("<Color=red>x</color>", "color"), "<Color=red>x");
    EXPECT_EQ(objExtend::RemoveRichTextTag("<b>x</b>", "b", true), "x");
    EXPECT_EQ(objExtend::RemoveRichTextTag("<b>x</b>", "b", false), "<b>x");
}

}  // namespace
