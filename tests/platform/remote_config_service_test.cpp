/*
 * Drives the remote config service through setting defaults, fetching and activating, and checks
 * which value a key answers with at each stage. Completions run on the service's own thread, so
 * the tests call WaitIdle before they read what a completion wrote. Fetch timing is simulated:
 * AdvanceTime moves the clock, and no real waiting is needed.
 */
#include "platform/services/remote_config_service.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using platform::RemoteConfigService;

TEST(RemoteConfigServiceTest, AnswersFromLiveValuesThenDefaultsThenTheEmptyText) {
    RemoteConfigService service;
    std::atomic<int> done{0};
    std::thread::id answeredOn;
    // This completion, the fetch's and the activation's add one each, which makes the 3 checked
    // below.
    service.SetDefaults({{"d", std::int64_t{15}}, {"both", true}, {"r", 2.5}}, [&] { ++done; });
    service.SetRemoteValues({{"both", "false"}, {"nulled", std::nullopt}});
    service.Fetch(0, [&] {
        answeredOn = std::this_thread::get_id();
        ++done;
    });
    service.WaitIdle();
    EXPECT_NE(answeredOn, std::this_thread::get_id()) << "answers come on the service's thread";
    EXPECT_EQ(service.Info()->lastFetchStatus, RemoteConfigService::FetchStatus::Success);
    EXPECT_EQ(service.GetValue("both"), "true") << "fetched values wait for activation";
    service.Activate([&](bool activated) {
        EXPECT_TRUE(activated);
        ++done;
    });
    service.WaitIdle();
    EXPECT_EQ(done.load(), 3);
    EXPECT_EQ(service.GetValue("both"), "false");
    EXPECT_EQ(service.GetValue("d"), "15");
    EXPECT_EQ(service.GetValue("r"), "2.5");
    // A key fetched with no value answers nullopt, while an unknown key answers the empty text.
    EXPECT_EQ(service.GetValue("nulled"), std::nullopt);
    EXPECT_EQ(service.GetValue("unknown"), "");
    // Defaults and fetched values are merged by key: d, both, r and nulled, with both counted
    // once.
    EXPECT_EQ(service.AllValues().size(), 4u);
}

TEST(RemoteConfigServiceTest, DelayedFailedAndNeverAnsweringFetches) {
    RemoteConfigService service;
    bool answered = false;
    service.SetFetchDelay(2.0);
    service.SetFetchFails(true);
    service.Fetch(0, [&] { answered = true; });
    // The delay is 2.0, so 1.9 leaves the fetch pending and the next 0.2 takes it past the due
    // time. A failed fetch still runs its completion; the status tells the failure.
    service.AdvanceTime(1.9);
    service.WaitIdle();
    EXPECT_FALSE(answered);
    EXPECT_EQ(service.Info()->lastFetchStatus, RemoteConfigService::FetchStatus::Pending);
    service.AdvanceTime(0.2);
    service.WaitIdle();
    EXPECT_TRUE(answered);
    EXPECT_EQ(service.Info()->lastFetchStatus, RemoteConfigService::FetchStatus::Failure);

    bool never = false;
    // No delay value means the fetch never answers, however far time moves.
    service.SetFetchDelay(std::nullopt);
    service.Fetch(0, [&] { never = true; });
    service.AdvanceTime(1000);
    service.WaitIdle();
    EXPECT_FALSE(never);
    service.Shutdown();  // the unanswered completion is dropped, not run
    EXPECT_FALSE(never);
}

}  // namespace
