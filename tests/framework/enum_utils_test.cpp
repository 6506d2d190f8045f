/*
 * Checks EnumUtils against a small enum whose names come from a specialisation of EnumNames. The
 * lookups, the ordering and the parser all read that one table of pairs. Parsing is run as a table
 * of cases, with TryParse and Parse held to the same answer for each text.
 */
#include "framework/utils/enum_utils.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"

namespace {

// Declared out of numeric order and with gaps, so value order (0, 2, 7) differs from table order,
// and the length 3 differs from the highest value.
enum class EMode { Daily = 2, Off = 0, Event = 7 };

}  // namespace

// Sits outside the unnamed namespace because a specialisation must be declared in a namespace
// enclosing its template, and ahead of the tests because it must precede the first use for EMode.
template <>
struct Tolm::Utils::EnumNames<EMode> {
    static constexpr std::pair<EMode, std::string_view> entries[] = {
        {EMode::Daily, "Daily"}, {EMode::Off, "Off"}, {EMode::Event, "Event"}};
};

namespace {

using Tolm::Utils::EnumUtils;

TEST(EnumUtilsTest, NamesValuesAndLength) {
    EXPECT_EQ(EnumUtils::GetName(EMode::Event), "Event");
    EXPECT_EQ(EnumUtils::GetName(static_cast<EMode>(5)), std::nullopt);
    EXPECT_EQ(EnumUtils::GetValues<EMode>(), (std::vector<EMode>{EMode::Off, EMode::Daily, EMode::Event}));
    EXPECT_EQ(EnumUtils::GetLength<EMode>(), 3);
    EXPECT_EQ(EnumUtils::ToObject<EMode>(9), static_cast<EMode>(9));
    // With nothing to pick from, the result is the enum's zero value.
    EXPECT_EQ(EnumUtils::RandomAt(std::vector<EMode>{}), EMode::Off);
}

TEST(EnumUtilsTest, ParsingNamesAndNumbers) {
    struct Case {
        std::string text;
        bool ignoreCase;
        bool ok;
        EMode value;
    };
    const std::vector<Case> cases = {
        {"Daily", false, true, EMode::Daily},   {"daily", false, false, EMode::Off},
        {"daily", true, true, EMode::Daily},    {" Event ", false, true, EMode::Event},
        {"7", false, true, EMode::Event},       {"42", false, true, static_cast<EMode>(42)},
        {"-1", false, true, static_cast<EMode>(-1)}, {"Nope", true, false, EMode::Off},
        {"", true, false, EMode::Off},          {"1x", true, false, EMode::Off},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts at Event so that a failed parse is seen to overwrite the result with Off.
        EMode result = EMode::Event;
        EXPECT_EQ(EnumUtils::TryParse(c.text, c.ignoreCase, result), c.ok);
        EXPECT_EQ(result, c.value);
        if (c.ok) {
            EXPECT_EQ(EnumUtils::Parse<EMode>(c.text, c.ignoreCase), c.value);
        } else {
            EXPECT_THROW(EnumUtils::Parse<EMode>(c.text, c.ignoreCase), std::invalid_argument);
        }
    }
    EXPECT_TRUE(EnumUtils::IsEnum<EMode>("EVENT"));  // case ignored
    EXPECT_FALSE(EnumUtils::IsEnum<EMode>("Weekly"));
}

TEST(EnumUtilsTest, RandomPicksAmongTheGivenValues) {
    platform::Engine engine;
    std::set<EMode> seen;
    for (int i = 0; i < 100; ++i) {
        const EMode picked = EnumUtils::RandomAt(std::vector<EMode>{EMode::Daily, EMode::Event});
        ASSERT_TRUE(picked == EMode::Daily || picked == EMode::Event);
        seen.insert(EnumUtils::Random<EMode>());
    }
    // With 100 draws from three values, the chance of missing one is about 7 in 10^18.
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
