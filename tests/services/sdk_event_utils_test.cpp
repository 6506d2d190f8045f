/*
 * Pins the log text built from an analytics event: the name alone without parameters, otherwise
 * the name, a space and the parameters in braces.
 */
#include "services/analytics/sdk_event_utils.h"

#include <gtest/gtest.h>

TEST(SdkEventUtilsTest, EventTextQuotesEverythingButNumbers) {
    EXPECT_EQ(SdkEventUtils::ConvertEventToString("app_review_show", {}), "app_review_show");
    EXPECT_EQ(SdkEventUtils::ConvertEventToString("ad_banner_load", SdkParams{{"ad_unit_name", "u1"}, {"duration", 3}}),
              R"(ad_banner_load {"ad_unit_name": "u1", "duration": 3})");
    // A bool turns into the quoted word True and the valueless entry into empty quotes; the order
    // given is kept.
    EXPECT_EQ(SdkEventUtils::ConvertDicParamsToString(SdkParams{{"r", 0.5},
                                                                {"l", std::int64_t{7}},
                                                                {"b", true},
                                                                {"n", std::monostate{}},
                                                                {"e", SdkEnumName{"AppLovin"}}}),
              R"("r": 0.5, "l": 7, "b": "True", "n": "", "e": "AppLovin")");
}
