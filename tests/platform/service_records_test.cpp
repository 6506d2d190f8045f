// The service stand-ins keep only their latest records: a game running for hours sends events all
// along, and keeping every one grew its memory without end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/analytics_service.h"
#include "platform/services/attribution_service.h"
#include "platform/services/internal/recent_records.h"

namespace {

// Overfills the two services and a three-entry ring, then reads them back to check that the oldest
// entries go first and the rest stay in order of arrival. Each entry carries its loop index in its
// name, value or amount, so a reading shows exactly which ones survived. The limits come from the
// internal header, so the service tests follow a change to them.
constexpr std::size_t kLimit = platform::internal::kEventLimit;
constexpr std::size_t kRevenueLimit = platform::internal::kRevenueLimit;
// Sending 500 past the limit pushes out entries 0 to 499, which is why the oldest kept is number
// 500 whatever the limit is.
constexpr int kSent = static_cast<int>(kLimit) + 500;

TEST(ServiceRecordsTest, AnalyticsKeepsTheLatestEventsOldestFirst) {
    platform::AnalyticsService analytics;
    analytics.CheckAndFixDependencies([](platform::AnalyticsService::DependencyStatus) {});
    analytics.WaitIdle();
    // Checked after WaitIdle and before any event is logged; a failure here ends the test.
    ASSERT_TRUE(analytics.IsAvailable());
    for (int i = 0; i < kSent; ++i) analytics.LogEvent("e" + std::to_string(i), {{"n", std::int64_t{i}}});
    const auto events = analytics.Events();
    // An assert, because front() and back() on an empty vector are undefined.
    ASSERT_EQ(events.size(), kLimit);
    EXPECT_EQ(events.front().name, "e500");
    EXPECT_EQ(events.back().name, "e" + std::to_string(kSent - 1));
    const auto names = analytics.EventNames();
    ASSERT_EQ(names.size(), kLimit);
    for (std::size_t i = 0; i < kLimit; ++i) EXPECT_EQ(names[i], "e" + std::to_string(500 + i));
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
    EXPECT_EQ(attribution.EventNames().front(), "e500");
    EXPECT_EQ(events.back().values, (platform::AttributionService::Values{{"i", std::to_string(kSent - 1)}}));
    // Ad revenue comes seldom: fewer are kept.
    const auto revenues = attribution.Revenues();
    ASSERT_EQ(revenues.size(), kRevenueLimit);
    // The first revenue kept has index kSent - kRevenueLimit, and its amount is that index times
    // 0.01, as in the loop.
    EXPECT_DOUBLE_EQ(revenues.front().record.revenue, (kSent - static_cast<int>(kRevenueLimit)) * 0.01);
    EXPECT_DOUBLE_EQ(revenues.back().record.revenue, (kSent - 1) * 0.01);
    const auto log = attribution.ServiceLog();
    ASSERT_EQ(log.size(), kLimit);
    EXPECT_EQ(log.front(), "line 500");
    EXPECT_EQ(log.back(), "line " + std::to_string(kSent - 1));
}

TEST(ServiceRecordsTest, ARingNotYetFullKeepsEveryEntryInOrder) {
    platform::internal::RecentRecords<int, 3> records;
    EXPECT_TRUE(records.Items().empty());
    records.Add(1);
    records.Add(2);
    EXPECT_EQ(records.Items(), (std::vector<int>{1, 2}));
    records.Add(3);
    records.Add(4);  // the oldest goes
    EXPECT_EQ(records.Items(), (std::vector<int>{2, 3, 4}));
    records.Add(5);
    records.Add(6);
    records.Add(7);
    // Seven adds into three places leave the last three, still oldest first after the ring has
    // wrapped more than once.
    EXPECT_EQ(records.Items(), (std::vector<int>{5, 6, 7}));
    std::vector<int> visited;
    // ForEach has to visit in the same order as Items, checked here on a wrapped ring.
    records.ForEach([&visited](int entry) { visited.push_back(entry); });
    EXPECT_EQ(visited, records.Items());
}

}  // namespace
