/*
 * Checks what plain ad records hold: the defaults of a fresh AdUnitConfig, a Clone that equals its
 * source yet keeps its own name when changed, and an AdData made for a request, whose unit id and
 * source stay absent.
 */
#include "services/data/ad_unit_config.h"

#include <gtest/gtest.h>

#include "services/data/ad_data.h"

namespace {

using Vexlo::Data::AdData;
using Vexlo::Data::AdUnitConfig;
using Vexlo::Data::AdUnitType;

TEST(AdUnitConfigTest, FreshRecordHasOnlyAutoOptimizeOn) {
    AdUnitConfig fresh;
    EXPECT_TRUE(fresh.IsAutoOptimizePos);
    EXPECT_FALSE(fresh.IsPreload || fresh.IsReloadAfterShow || fresh.IsReloadIfFail || fresh.IsCollapsible ||
                 fresh.IsSupportNotch);
    EXPECT_EQ(fresh.MaxRetryAttempts, 0);
    EXPECT_EQ(fresh.Type, AdUnitType::OpenAd);
}

TEST(AdUnitConfigTest, CloneKeepsEveryFieldAndIsIndependent) {
    AdUnitConfig unit;
    unit.Name = "inter_main";
    unit.AdUnitIdAndroid = "abc123";
    unit.AdUnitIdiOS = "ios";
    unit.Type = AdUnitType::Interstitial;
    unit.Size = Vexlo::Data::AdUnitSize::MREC;
    // Each switch is set against its default, so one that Clone missed could be told apart from a
    // copied one.
    unit.IsPreload = unit.IsReloadAfterShow = unit.IsReloadIfFail = unit.IsCollapsible = unit.IsSupportNotch = true;
    unit.MaxRetryAttempts = 6;
    unit.Position = Vexlo::Data::AdUnitPosition::Custom;
    unit.X = 1.5f;
    unit.Y = -2.0f;
    unit.TimeRefresh = 30;
    // This one starts out true, so only false shows that the clone took the value over from its
    // source.
    unit.IsAutoOptimizePos = false;
    AdUnitConfig copy = unit.Clone();
    EXPECT_EQ(copy, unit);
    EXPECT_FALSE(copy.IsAutoOptimizePos);
    // Both platform ids are set and differ, and the Android one is expected back.
    EXPECT_EQ(copy.AdUnitId(), "abc123");
    copy.Name = "changed";
    EXPECT_EQ(unit.Name, "inter_main");
}

TEST(AdDataTest, RequestOnlyFormHasNoUnitAndBannersForMediumRectangles) {
    AdData request = AdData::ForRequest("home_mrec", AdUnitType::Banner);
    EXPECT_EQ(request.Placement, "home_mrec");
    EXPECT_EQ(request.AdType, AdUnitType::Banner);
    EXPECT_FALSE(request.AdUnitId.has_value());
    EXPECT_FALSE(request.AdSourceName.has_value());
    EXPECT_TRUE(AdData{}.Placement.empty());
}

} // namespace
