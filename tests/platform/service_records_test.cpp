// The service stand-ins keep only their latest records: a game running for hours sends events all
// along, and keeping every one grew its memory without end.

#include <gtest/gtest.h>

#include <string>

#include "platform/services/analytics_service.h"
#include "platform/services/attribution_service.h"
#include "platform/services/internal/recent_records.h"

namespace {

constexpr std::size_t kLimit = platform::internal::RecentRecords<int>::kLimit;
constexpr int kSent = static_cast<int>(kLimit) + 500;

TEST(ServiceRecordsTest, AnalyticsKeepsTheLatestEventsOldestFirst) {
    platform::AnalyticsService analytics;
    analytics.CheckAndFixDependencies([](platform::AnalyticsService::DependencyStatus) {});
    analytics.WaitIdle();
    ASSERT_TRUE(analytics.IsAvailable());
    for (int i = 0; i < kSent; ++i) analytics.LogEvent("e" + std::to_string(i), {{"n", std::int64_t{i}}});
    const auto events = analytics.Events();
    ASSERT_EQ(events.size(), kLimit);
    EXPECT_EQ(events.front().name, "e500");
    EXPECT_EQ(events.back().name, "e" + std::to_string(kSent - 1));
    EXPECT_EQ(analytics.EventNames().size(), kLimit);
    analytics.Shutdown();
}

TEST(ServiceRecordsTest, AttributionKeepsTheLatestEventsRevenuesAndLogLines) {
    platform::AttributionService attribution;
    attribution.Start();
    for (int i = 0; i < kSent; ++i) {
        const std::string n = std::to_string(i);
        attribution.LogEvent("e" + n, {{"i", n}});
        attribution.LogAdRevenue({"net", platform::AttributionService::MediationKind::Custom, "USD", i * 0.01}, {});
        attribution.WriteLog("line " + n);
    }
    const auto events = attribution.Events();
    ASSERT_EQ(events.size(), kLimit);
    EXPECT_EQ(events.front().name, "e500");
    EXPECT_EQ(events.back().values, (platform::AttributionService::Values{{"i", std::to_string(kSent - 1)}}));
    const auto revenues = attribution.Revenues();
    ASSERT_EQ(revenues.size(), kLimit);
    EXPECT_DOUBLE_EQ(revenues.front().record.revenue, 500 * 0.01);
    const auto log = attribution.ServiceLog();
    ASSERT_EQ(log.size(), kLimit);
    EXPECT_EQ(log.front(), "line 500");
    EXPECT_EQ(log.back(), "line " + std::to_string(kSent - 1));
}

}  // namespace
