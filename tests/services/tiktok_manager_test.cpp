/*
 * Checks how TiktokManager picks its ids, waits before starting, reports the result and filters
 * what it sends, against an AdAttributionService that records what it receives. Most tests create
 * the kit from settings, then the manager, and then step frames, because the waits advance with
 * frames and the service's answer is taken by the main thread in a later one. Two states stay
 * apart: IsInitialized turns true once the start has been made or refused, while IsInitSuccess
 * stays empty until the outcome is known. Events go out only after a successful outcome.
 */
#include "services/analytics/tiktok_manager.h"

#include <gtest/gtest.h>

#include <limits>

#include "ad_sinks_fixture.h"
#include "platform/capturing_log_sink.h"
#include "platform/services/app_identity.h"
#include "platform/time.h"

namespace {

using platform::AdAttributionService;
using platform::LogLevel;

class TiktokManagerTest : public AdSinksFixture {};

// Ids and token are taken from one source as a pair. Remote " x1, x2 " with token " t " gives only
// x1 and "t"; without a remote token both ids stay and the settings' "s" is not borrowed. Remote
// text " , " holds no id, so the settings win and the remote "t" is ignored with it.
TEST(TiktokManagerResolveConfigTest, RemoteIdsOverrideTheSettings) {
    struct Case {
        const char* label;
        std::vector<std::string> settingIds;
        const char* settingToken;
        const char* remoteIds;
        const char* remoteToken;
        std::vector<std::string> ids;
        const char* token;
    };
    const Case cases[] = {
        {"settings trimmed, repeats out", {" a1 ", "a1", "b2", ""}, "s", "", "", {"a1", "b2"}, "s"},
        {"remote ids with a token: the first only", {"a1"}, "s", " x1, x2 ", " t ", {"x1"}, "t"},
        {"remote ids without a token: all, no token", {"a1"}, "s", "x1, x2,,x1", "", {"x1", "x2"}, ""},
        {"blank remote text keeps the settings", {"a1"}, "s", " , ", "t", {"a1"}, "s"},
        {"nothing anywhere", {}, "", "", "", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto resolved = TiktokManager::ResolveConfig(c.settingIds, c.settingToken, c.remoteIds, c.remoteToken);
        EXPECT_EQ(resolved.appIds, c.ids);
        EXPECT_EQ(resolved.accessToken, c.token);
    }
}

TEST_F(TiktokManagerTest, StartWaitsForConsentAndRemoteConfigurationThenConfiguresAndIdentifies) {
    struct Case {
        const char* label;
        bool autoUmp;
        // Bounds in seconds. The remote wait alone gives about 5; consent that is never granted
        // adds about 10 more, hence 14.9 to 15.4. The slack covers the 0.1 s frames and the extra
        // frame that takes the service's answer.
        float minStart, maxStart;
    };
    // Remote configuration never starts here, so its 5 s wait always runs out.
    const Case cases[] = {
        {"no consent wait", false, 4.9f, 5.3f},
        {"consent never allows ads", true, 14.9f, 15.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new service for each case keeps the counts of configurations and identities below at
        // one; a shared one would add up both starts.
        adAttribution_ = std::make_shared<AdAttributionService>();
        TiktokManager::UseService(adAttribution_);
        GoogleUmpManager::SetCanRequestAds(false);
        // Each case needs a kit with its own settings, so the instance left by the case before is
        // destroyed and a frame stepped before the next is created.
        if (DataSdkManager::Instance() != nullptr) platform::Destroy(&DataSdkManager::Instance()->gameObject());
        Frame();
        auto settings = TiktokSettings(c.autoUmp);
        // The padded and repeated id is deliberate: the service must receive the cleaned list
        // joined as "a1,b2".
        settings->TIKTOK_APP_ID_AND = {" a1 ", "a1", "b2"};
        CreateKit(settings);
        platform::CapturingLogSink log;
        TiktokManager* tiktok = CreateTiktok();
        int raised = 0;
        float start = platform::Time::RealtimeSinceStartup();
        tiktok->Initialize([&] { ++raised; });
        // Minus one means not started yet. The loop covers 200 frames of 0.1 s, 20 s in all, which
        // is beyond the longest bound; if the callback never comes, the value stays at -1 and the
        // lower bound fails.
        float startedAt = -1;
        for (int i = 0; i < 200 && startedAt < 0; ++i) {
            Frame(0.1);
            // The service's answer lands on its own thread; the start ends at the next drain.
            if (raised > 0) startedAt = platform::Time::RealtimeSinceStartup() - start;
        }
        EXPECT_GE(startedAt, c.minStart);
        EXPECT_LE(startedAt, c.maxStart);
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(tiktok->IsInitSuccess(), true);
        auto configs = adAttribution_->Configs();
        // An assertion, since the entry is indexed right after; a failure here ends the whole
        // test, including the remaining cases.
        ASSERT_EQ(configs.size(), 1u);
        EXPECT_EQ(configs[0].packageName, platform::AppIdentity::PackageName());
        EXPECT_EQ(configs[0].appIds, "a1,b2");
        EXPECT_EQ(configs[0].accessToken, "tok-secret");
        EXPECT_EQ(configs[0].logLevel, AdAttributionService::LogLevel::Warning);
        auto identities = adAttribution_->Identities();
        ASSERT_EQ(identities.size(), 1u);
        EXPECT_EQ(identities[0].externalId, DataSdkManager::UserId());
        EXPECT_EQ(identities[0].email, "");
        EXPECT_TRUE(log.Contains(LogLevel::Info, "TiktokManager: Initialized - True"));
        // The access token goes to the service but must not reach the log, so captured lines of
        // every level are searched for it.
        for (const auto& line : log.Lines()) EXPECT_EQ(line.message.find("tok-secret"), std::string::npos) << line.message;
        platform::Destroy(&tiktok->gameObject());
        Frame();
    }
}

TEST_F(TiktokManagerTest, EventsBeforeTheServiceAnsweredAreDroppedLaterOnesSent) {
    CreateKit(TiktokSettings());
    adAttribution_->SetStartDelay(1.0);
    TiktokManager* tiktok = CreateTiktok();
    tiktok->Initialize();
    // 55 frames make 5.5 s: past the 5 s wait for remote configuration, but short of the answer
    // due 1 s after the start. The 11 frames further down bring the total to 6.6 s, when the
    // answer has been taken.
    for (int i = 0; i < 55; ++i) Frame(0.1);
    ASSERT_EQ(tiktok->IsInitialized(), true);
    ASSERT_FALSE(tiktok->IsInitSuccess().has_value());
    TiktokManager::LogAdImpression();
    TiktokManager::LogAdRevenue(SdkParams{{"revenue", 0.5}});
    EXPECT_TRUE(adAttribution_->Events().empty());
    for (int i = 0; i < 11; ++i) Frame(0.1);
    ASSERT_EQ(tiktok->IsInitSuccess(), true);

    TiktokManager::LogAdImpression();
    TiktokManager::LogAdClick();
    TiktokManager::LogAdRevenue(SdkParams{{"revenue", 0.0}, {"currency", "USD"}});
    TiktokManager::LogAdRevenue(std::nullopt);
    TiktokManager::LogAdRevenue(SdkParams{{"revenue", 0.25}, {"currency", "USD"}, {"ad_format", "Banner"}});
    auto events = adAttribution_->Events();
    // Two and not three: the impression logged before the answer was dropped, not queued for
    // later. The early revenue of 0.5 is missing from the revenues in the same way.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "InAppAdImpression");
    EXPECT_EQ(events[1].name, "InAppAdClick");
    EXPECT_EQ(events[0].eventId, "");
    auto revenues = adAttribution_->Revenues();
    ASSERT_EQ(revenues.size(), 1u) << "revenue 0 and an absent map send nothing";
    // Properties are ordered pairs, so the comparison also fixes their order.
    EXPECT_EQ(revenues[0].properties, (AdAttributionService::Properties{
                                          {"revenue", 0.25}, {"currency", std::string("USD")},
                                          {"ad_format", std::string("Banner")}}));
    EXPECT_EQ(adAttribution_->RejectedCount(), 0);
}

TEST_F(TiktokManagerTest, WithTheServiceDebugModeARevenueNotAboveZeroIsStillDroppedNeverAltered) {
    auto settings = TiktokSettings();
    settings->TIKTOK_DEBUG_ENABLE = true;
    settings->TIKTOK_DEBUG_LOG_ENABLE = true;
    CreateKit(settings);
    StartedTiktok();
    // With both debug settings on the level is Info, against Warning in the start test that leaves
    // them alone.
    EXPECT_EQ(adAttribution_->Configs().at(0).logLevel, AdAttributionService::LogLevel::Info);
    EXPECT_TRUE(adAttribution_->Configs().at(0).debug);
    // NaN fails every comparison, so a test for "at or below 0" would let it through, and infinity
    // really is above 0; both need refusing in their own right. The float and the int32 show that
    // the rule holds for other number types than double.
    const SdkParamValue bad[] = {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::infinity(), std::numeric_limits<float>::quiet_NaN(),
                                 std::int32_t{0}};
    for (const SdkParamValue& revenue : bad) {
        SCOPED_TRACE(SdkParamText(revenue));
        // A new sink for each value, so the message has to come from this call and not from an
        // earlier one.
        platform::CapturingLogSink log;
        TiktokManager::LogAdRevenue(SdkParams{{"revenue", revenue}});
        EXPECT_TRUE(adAttribution_->Revenues().empty());
        EXPECT_TRUE(log.Contains(LogLevel::Info, "is not above 0, not reported"));
    }
    // A very small positive amount still passes, and arrives as the same number.
    TiktokManager::LogAdRevenue(SdkParams{{"revenue", 0.002}});
    ASSERT_EQ(adAttribution_->Revenues().size(), 1u);
    EXPECT_EQ(adAttribution_->Revenues()[0].properties.at(0).second, AdAttributionService::Value(0.002));
}

TEST_F(TiktokManagerTest, AFailingSendIsCaught) {
    CreateKit(TiktokSettings());
    StartedTiktok();
    adAttribution_->SetSendFails(true);
    // Neither call may let the failure out to its caller; an exception escaping here would fail
    // the test by itself.
    TiktokManager::LogAdImpression();
    TiktokManager::LogAdRevenue(SdkParams{{"revenue", 0.5}});
    EXPECT_TRUE(adAttribution_->Revenues().empty());
}

TEST_F(TiktokManagerTest, WithoutAppIdsTheStartEndsRefusedAndLaterStartsOnlyReport) {
    auto settings = Settings();
    // Only the token is set and no app id, so the start is refused before the service is called
    // and its start count stays 0.
    settings->TIKTOK_APP_SECRET_AND = "tok-secret";
    CreateKit(settings);
    platform::CapturingLogSink log;
    TiktokManager* tiktok = StartedTiktok();
    EXPECT_EQ(tiktok->IsInitialized(), true);
    EXPECT_EQ(tiktok->IsInitSuccess(), false);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "TiktokManager: Invalid configs, error: List TiktokAppId is empty"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "TiktokManager: Initialized - False"));
    EXPECT_EQ(adAttribution_->StartCount(), 0);
    TiktokManager::LogAdImpression();
    EXPECT_TRUE(adAttribution_->Events().empty());

    bool raised = false;
    // No frame is stepped before the check, so a repeated start has to run its callback before it
    // returns, even though the first start was refused.
    tiktok->Initialize([&] { raised = true; });
    EXPECT_TRUE(raised);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "TiktokManager: Tiktok was previously initialized"));
}

TEST_F(TiktokManagerTest, ARefusedStartIsNotIdentifiedAndDropsEvents) {
    CreateKit(TiktokSettings());
    adAttribution_->SetStartAnswer(false, 7, "bad app id");
    TiktokManager* tiktok = CreateTiktok();
    tiktok->Initialize();
    // Six seconds take the start past the 5 s wait, so the refusal has been taken: the result is
    // false, not empty.
    for (int i = 0; i < 60; ++i) Frame(0.1);
    EXPECT_EQ(tiktok->IsInitSuccess(), false);
    EXPECT_TRUE(adAttribution_->Identities().empty());
    TiktokManager::LogAdClick();
    EXPECT_TRUE(adAttribution_->Events().empty());
}

TEST_F(TiktokManagerTest, ASecondStartDuringTheWaitJoinsTheFirst) {
    CreateKit(TiktokSettings());
    TiktokManager* tiktok = CreateTiktok();
    int first = 0, second = 0;
    tiktok->Initialize([&] { ++first; });
    Frame(0.1);
    // This call lands 0.1 s into the 5 s wait. Its callback is kept beside the first one, and both
    // run once for a single start of the service.
    tiktok->Initialize([&] { ++second; });
    for (int i = 0; i < 60; ++i) Frame(0.1);
    EXPECT_EQ(adAttribution_->Configs().size(), 1u);
    EXPECT_EQ(adAttribution_->StartCount(), 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(TiktokManagerTest, TheUserIsIdentifiedBeforeTheSinkCountsAsStarted) {
    CreateKit(TiktokSettings());
    TiktokManager* tiktok = CreateTiktok();
    tiktok->Initialize();
    // Stops at the first frame where the start has been made. One frame more could take the
    // service's answer and close the gap this test looks at.
    for (int i = 0; i < 80 && tiktok->IsInitialized() != true; ++i) Frame(0.1);
    ASSERT_EQ(tiktok->IsInitialized(), true);
    // The service has answered on its own thread; the main thread has not taken the answer yet.
    adAttribution_->WaitIdle();
    EXPECT_FALSE(tiktok->IsInitSuccess().has_value());
    TiktokManager::LogAdImpression();
    TiktokManager::LogAdRevenue(SdkParams{{"revenue", 0.5}});
    EXPECT_TRUE(adAttribution_->Events().empty()) << "nothing goes out for a user not identified yet";
    EXPECT_TRUE(adAttribution_->Revenues().empty());

    // This one frame takes the answer. Once success shows, the identity is already recorded, and
    // the single event below is the new one, as the earlier impression was dropped.
    Frame();
    ASSERT_EQ(tiktok->IsInitSuccess(), true);
    EXPECT_EQ(adAttribution_->Identities().size(), 1u);
    TiktokManager::LogAdImpression();
    EXPECT_EQ(adAttribution_->Events().size(), 1u);
}

} // namespace
