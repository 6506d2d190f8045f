/*
 * Checks how FirebaseManager holds events back until its service is ready and what it sends
 * afterwards. Events logged before the start wait in a queue of at most 100; a good start sends
 * them in order and then raises the callback, while a failed start keeps them queued. The tests
 * script analyticsService_ with a delay or a dependency status, run frames so that the answer
 * reaches the main thread, and then compare the service's recorded events with QueuedCount.
 * Trimming of long parameter texts is checked on its own, without a start.
 */
#include "services/analytics/firebase_manager.h"

#include <gtest/gtest.h>

#include <thread>

#include "analytics_kit_fixture.h"
#include "platform/capturing_log_sink.h"

namespace {

using platform::AnalyticsService;
using platform::LogLevel;

class FirebaseManagerTest : public AnalyticsKitFixture {
protected:
    // The kit is created before the sink. Initialize is left to the test, so that events can be
    // logged ahead of it.
    FirebaseManager* CreateSink() {
        CreateKit(Settings());
        return platform::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
    }
};

TEST_F(FirebaseManagerTest, EventsQueuedBeforeTheStartAreSentInOrderOnceReady) {
    FirebaseManager* sink = CreateSink();
    analyticsService_->SetCheckDelay(1.0);
    int raised = 0;
    std::thread::id raisedOn;
    sink->Initialize([&] {
        ++raised;
        raisedOn = std::this_thread::get_id();
    });
    sink->LogEvent("first", SdkParams{{"level", 3}, {"won", true}});
    sink->LogEvent("second", SdkParams{{"score", 12}, {"ratio", 0.5}}, /*isParamHasNumber=*/true);
    // Ad revenue shares the queue with plain events, so it keeps its place and arrives third, as
    // ad_impression.
    sink->LogAdRevenue(0.25, "USD", Vexlo::Data::AdNetwork::AppLovin, "src", "unit", "Banner");
    // These 30 frames end before the 1 s answer, so all three events must still be in the queue
    // and none at the service.
    Frames(30);
    EXPECT_FALSE(sink->IsInitialized().has_value());
    EXPECT_TRUE(analyticsService_->Events().empty());
    EXPECT_EQ(sink->QueuedCount(), 3u);

    Frames(40);  // past the 1 s answer
    ASSERT_EQ(sink->IsInitialized(), true);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(raisedOn, std::this_thread::get_id()) << "the start event runs on the main thread";
    EXPECT_TRUE(analyticsService_->ReportsUncaughtExceptionsAsFatal());
    sink->LogEvent("third");
    auto events = analyticsService_->Events();
    ASSERT_EQ(analyticsService_->EventNames(), (std::vector<std::string>{"first", "second", "ad_impression", "third"}));
    EXPECT_EQ(ParamText(events[0], "level"), "3");
    // A bool is written as True with a capital letter, not as true or 1.
    EXPECT_EQ(ParamText(events[0], "won"), "True");
    // Replayed events carry every value as text, numbers logged as numbers too.
    EXPECT_EQ(ParamText(events[1], "score"), "12");
    EXPECT_EQ(ParamText(events[1], "ratio"), "0.5");
    EXPECT_EQ(ParamText(events[2], "ad_platform"), "AppLovin");
    EXPECT_EQ(ParamText(events[2], "value"), "0.25");
    EXPECT_EQ(events[3].parameters.size(), 0u);
    EXPECT_EQ(sink->QueuedCount(), 0u);
    EXPECT_EQ(analyticsService_->RejectedCount(), 0);
}

TEST_F(FirebaseManagerTest, QueueKeepsTheFirstHundredAndDropsTheRestWithAWarning) {
    platform::CapturingLogSink log;
    FirebaseManager* sink = CreateSink();
    // 101 events are one more than the queue holds: e0 to e99 stay and e100 is dropped. The newest
    // event is the one lost, so the names sent later still run from e0 without a gap.
    for (int i = 0; i < 101; ++i) sink->LogEvent("e" + std::to_string(i));
    EXPECT_EQ(sink->QueuedCount(), 100u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "FirebaseManager:LogEvent: QueuedEvents has reached the limit of 100"));
    sink->Initialize();
    Frames(2);
    auto names = analyticsService_->EventNames();
    ASSERT_EQ(names.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(names[i], "e" + std::to_string(i));
}

TEST_F(FirebaseManagerTest, FailedStartKeepsEventsQueuedAndRefusesUserProperties) {
    platform::CapturingLogSink log;
    FirebaseManager* sink = CreateSink();
    // The status must be set before Initialize, which is what asks the service for it.
    analyticsService_->SetDependencyStatus(AnalyticsService::DependencyStatus::Missing);
    sink->LogEvent("kept");
    bool raised = false;
    sink->Initialize([&] { raised = true; });
    Frames(2);
    EXPECT_EQ(sink->IsInitialized(), false);
    // The callback also runs after a failed start, so a listener has to read IsInitialized to
    // learn the result.
    EXPECT_TRUE(raised);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "FirebaseManager: Could not resolve all Firebase dependencies: Missing"));
    EXPECT_EQ(sink->QueuedCount(), 1u) << "a failed start puts the queued events back";
    sink->LogEvent("later");
    // Logging goes on queueing after the failure, so the count rises from 1 to 2. User properties
    // have no such queue: they are refused with an error.
    EXPECT_EQ(sink->QueuedCount(), 2u);
    sink->SetUserProperty("pvp_score", "10");
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "FirebaseManager:SetProperty: {pvp_score:10} was failed:  Firebase is not Initialized"));
    EXPECT_TRUE(analyticsService_->Events().empty());
    EXPECT_TRUE(analyticsService_->UserProperties().empty());
}

TEST_F(FirebaseManagerTest, UserPropertiesAndAbsentValuesAfterTheStart) {
    FirebaseManager* sink = CreateSink();
    sink->Initialize();
    Frames(2);
    sink->SetUserProperty("pvp_score", "120");
    EXPECT_EQ(analyticsService_->UserProperties().at("pvp_score"), "120");
    // A parameter holding monostate has no value and is left out, while the event is still sent
    // with the others.
    sink->LogEvent("e", SdkParams{{"gone", std::monostate{}}, {"kept", "x"}});
    auto event = analyticsService_->Events().at(0);
    ASSERT_EQ(event.parameters.size(), 1u);
    EXPECT_EQ(event.parameters[0].name, "kept");
}

TEST_F(FirebaseManagerTest, TrimParamValueCutsOnlyLongTexts) {
    std::string letters64(64, 'a');
    struct Case {
        const char* label;
        std::string in, out;
    };
    // Texts of up to 65 characters pass untouched, blanks included; longer ones lose their outer
    // blanks first and are then cut to 64. The order shows in the fourth case: 2 blanks, 64
    // letters and 4 z make 70, trimming leaves 68 and the cut keeps the 64 letters. Cutting first
    // would leave only 62. In the fifth case, 66 characters trim to 63, so nothing is left to cut.
    const Case cases[] = {
        {"empty", "", ""},
        {"65 passes unchanged", std::string(65, 'b'), std::string(65, 'b')},
        {"66 is cut to 64", std::string(66, 'c'), std::string(64, 'c')},
        {"70 after two blanks", "  " + letters64 + "zzzz", letters64},
        {"66 with 3 blanks around keeps the 63 between", " " + std::string(63, 'd') + "  ", std::string(63, 'd')},
        {"blanks kept when short", "  x  ", "  x  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(FirebaseManager::TrimParamValue(c.in), c.out);
    }
}

TEST_F(FirebaseManagerTest, QueuedEventsAreSentBeforeTheStartEventIsRaised) {
    FirebaseManager* sink = CreateSink();
    analyticsService_->SetCheckDelay(1.0);
    std::vector<std::string> sentWhenRaised;
    // The listener copies what the service has received at that moment and then logs an event of
    // its own. Were the start raised before the queue was sent, the copy would be missing queued
    // events and from_listener could overtake them.
    sink->Initialize([&] {
        sentWhenRaised = analyticsService_->EventNames();
        sink->LogEvent("from_listener");
    });
    sink->LogEvent("queued_1");
    sink->LogEvent("queued_2");
    Frames(70);
    ASSERT_EQ(sink->IsInitialized(), true);
    EXPECT_EQ(sentWhenRaised, (std::vector<std::string>{"queued_1", "queued_2"}));
    EXPECT_EQ(analyticsService_->EventNames(), (std::vector<std::string>{"queued_1", "queued_2", "from_listener"}));
}

}  // namespace
