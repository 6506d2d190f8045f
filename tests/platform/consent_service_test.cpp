/*
 * Runs the consent flow against a scripted service: a test sets the region, delay, error or form
 * result, starts a request, then calls WaitIdle before looking at the outcome. Update must come
 * first, since the status stays Unknown until it succeeds and the consent form fails without it.
 * Completions arrive on another thread, so an Answer collects what they report. Delays run on time
 * that the test advances by hand, which keeps the tests from sleeping.
 */
#include "platform/services/consent_service.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using platform::ConsentService;
using Status = ConsentService::Status;
using Outcome = ConsentService::FormOutcome;

// Records one completion: whether it ran, on which thread, and its error.
struct Answer {
    // Atomic because the callback's thread raises it while the test's thread reads it.
    std::atomic<int> calls{0};
    std::thread::id thread;
    std::optional<std::string> error;

    ConsentService::Completion Callback() {
        // The callback holds the address of this Answer, so the Answer must outlive any request
        // that can still complete.
        return [this](std::optional<ConsentService::FormError> e) {
            thread = std::this_thread::get_id();
            error = e ? std::optional<std::string>(e->message) : std::nullopt;
            // Raised last: a reader that sees the new count also sees the thread and error stored
            // before it.
            ++calls;
        };
    }
};

TEST(ConsentServiceTest, UpdateAnswersOnAnotherThreadWithTheRegionsStatus) {
    for (bool required : {false, true}) {
        SCOPED_TRACE(required ? "consent required" : "consent not required");
        ConsentService consent;
        consent.SetConsentRequired(required);
        // Setting the region alone reveals nothing; the status changes when an update completes.
        EXPECT_EQ(consent.ConsentStatus(), Status::Unknown);
        EXPECT_EQ(consent.PrivacyOptionsRequirementStatus(), ConsentService::PrivacyOptionsRequirement::Unknown);
        Answer answer;
        consent.Update({}, answer.Callback());
        consent.WaitIdle();
        ASSERT_EQ(answer.calls, 1);
        EXPECT_NE(answer.thread, std::this_thread::get_id());
        EXPECT_FALSE(answer.error);
        EXPECT_EQ(consent.ConsentStatus(), required ? Status::Required : Status::NotRequired);
        // Where consent is not required, ads are allowed straight after the update. Otherwise they
        // wait for the form.
        EXPECT_EQ(consent.CanRequestAds(), !required);
        EXPECT_EQ(consent.PrivacyOptionsRequirementStatus(),
                  required ? ConsentService::PrivacyOptionsRequirement::Required
                           : ConsentService::PrivacyOptionsRequirement::NotRequired);
    }
}

TEST(ConsentServiceTest, DelayedAnswerWaitsForTimeAndNeverMeansNever) {
    ConsentService consent;
    consent.SetUpdateDelay(1.0);
    Answer delayed;
    consent.Update({}, delayed.Callback());
    consent.AdvanceTime(0.5);
    // Returns although the answer is still half a second away: waiting for idle does not wait for
    // simulated time.
    consent.WaitIdle();
    EXPECT_EQ(delayed.calls, 0);
    consent.AdvanceTime(0.5);
    consent.WaitIdle();
    EXPECT_EQ(delayed.calls, 1);

    // No delay value means the answer never comes, however far time is advanced.
    consent.SetUpdateDelay(std::nullopt);
    Answer never;
    consent.Update({}, never.Callback());
    consent.AdvanceTime(1000);
    consent.WaitIdle();
    EXPECT_EQ(never.calls, 0);
    // Counts requests made, so the unanswered one is included.
    EXPECT_EQ(consent.UpdateCount(), 2);
    // Needed before the end of the scope: the local Answer is destroyed before the service, and
    // the pending callback points at it.
    consent.Shutdown();  // the pending answer is dropped, not delivered
    EXPECT_EQ(never.calls, 0);
}

TEST(ConsentServiceTest, UpdateErrorLeavesTheStatusAsItWas) {
    ConsentService consent;
    consent.SetUpdateError("network down");
    Answer answer;
    consent.Update({}, answer.Callback());
    consent.WaitIdle();
    ASSERT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.error, "network down");
    // A failed update still completes once, but it must not be taken for a region without consent
    // rules.
    EXPECT_EQ(consent.ConsentStatus(), Status::Unknown);
    EXPECT_FALSE(consent.CanRequestAds());
}

TEST(ConsentServiceTest, DebugGeographyAppliesToListedTestDevicesOnly) {
    ConsentService::RequestParameters eea;
    eea.debugSettings = ConsentService::DebugSettings{ConsentService::DebugGeography::EEA, {"device-a"}};
    for (const char* device : {"device-a", "device-b"}) {
        SCOPED_TRACE(device);
        // A fresh service for each device, so the first result cannot carry over into the second.
        ConsentService consent;
        consent.SetDeviceHashedId(device);
        consent.Update(eea, nullptr);
        consent.WaitIdle();
        // The region is left at its default, which does not require consent. Only the listed
        // device is treated as being in the EEA and gets Required.
        bool listed = std::string(device) == "device-a";
        EXPECT_EQ(consent.ConsentStatus(), listed ? Status::Required : Status::NotRequired);
        ASSERT_TRUE(consent.LastParameters().has_value());
        // The debug settings are kept in the recorded parameters even for the device they do not
        // apply to.
        EXPECT_TRUE(consent.LastParameters()->debugSettings.has_value());
    }
}

TEST(ConsentServiceTest, FormOutcomes) {
    struct Case {
        Outcome outcome;
        Status statusAfter;
        bool canRequestAdsAfter;
        bool error;
        int shown;
    };
    // Declining also ends as Obtained, because the status says the question was answered, not that
    // the answer was yes. A dismissed form was shown but leaves consent open, so ads stay blocked.
    // A form that fails to load is not counted as shown and is the one outcome that reports an
    // error.
    const Case cases[] = {
        {Outcome::Given, Status::Obtained, true, false, 1},
        {Outcome::Declined, Status::Obtained, true, false, 1},
        {Outcome::Dismissed, Status::Required, false, false, 1},
        {Outcome::FailedToLoad, Status::Required, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        ConsentService consent;
        consent.SetConsentRequired(true);
        consent.SetFormOutcome(c.outcome);
        // The form needs a Required status first; the update supplies it.
        consent.Update({}, nullptr);
        consent.WaitIdle();
        Answer answer;
        consent.LoadAndShowConsentFormIfRequired(answer.Callback());
        consent.WaitIdle();
        ASSERT_EQ(answer.calls, 1);
        EXPECT_NE(answer.thread, std::this_thread::get_id());
        EXPECT_EQ(answer.error.has_value(), c.error);
        EXPECT_EQ(consent.ConsentStatus(), c.statusAfter);
        EXPECT_EQ(consent.CanRequestAds(), c.canRequestAdsAfter);
        EXPECT_EQ(consent.FormShowCount(), c.shown);
    }
}

TEST(ConsentServiceTest, FormIsNotShownWhenNotNeededAndFailsBeforeAnyInformation) {
    ConsentService consent;
    Answer early;
    consent.LoadAndShowConsentFormIfRequired(early.Callback());
    consent.WaitIdle();
    // The status is still Unknown here, so the request completes with an error instead of showing
    // a form.
    EXPECT_TRUE(early.error.has_value());

    consent.Update({}, nullptr);  // region does not require consent
    consent.WaitIdle();
    Answer late;
    consent.LoadAndShowConsentFormIfRequired(late.Callback());
    consent.WaitIdle();
    // Having nothing to show is a success: the completion still runs once, without an error, so a
    // caller waiting for it can go on.
    EXPECT_EQ(late.calls, 1);
    EXPECT_FALSE(late.error);
    EXPECT_EQ(consent.FormShowCount(), 0);
}

TEST(ConsentServiceTest, PrivacyOptionsFormOnlyWhereRequired) {
    ConsentService consent;
    consent.SetConsentRequired(true);
    consent.Update({}, nullptr);
    consent.WaitIdle();
    Answer ok;
    consent.ShowPrivacyOptionsForm(ok.Callback());
    consent.WaitIdle();
    EXPECT_EQ(ok.calls, 1);
    EXPECT_FALSE(ok.error);

    // Set after a successful showing, so the same service proves both that the form can be opened
    // again and that its error gets through.
    consent.SetPrivacyFormError("form broke");
    Answer failed;
    consent.ShowPrivacyOptionsForm(failed.Callback());
    consent.WaitIdle();
    EXPECT_EQ(failed.error, "form broke");
}

} // namespace
