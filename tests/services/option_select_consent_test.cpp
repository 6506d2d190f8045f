// The option consent popup through taps: its event prefix, the countdown that closes it, the
// highlight, the submit button's delay and what is stored and reported on each close.

#include "services/popups/option_select_consent.h"

#include <string>
#include <vector>

#include "analytics_kit_fixture.h"
#include "kit_tap.h"
#include "platform/prefs.h"

namespace {

// The prefix starts every event name of the popup. The first case gives "my_consent_name": outer
// blanks go, the double blank becomes one, the rest become underscores.
TEST(OptionSelectConsentNameTest, TheConsentNameBecomesALowerCaseEventPrefix) {
    EXPECT_EQ(OptionSelectConsent::NormalizedName("  My  Consent Name "), "my_consent_name");
    EXPECT_EQ(OptionSelectConsent::NormalizedName("option_select"), "option_select");
    // Four blanks shrink to two in the single pass, and each of the two becomes an underscore.
    EXPECT_EQ(OptionSelectConsent::NormalizedName("A    B"), "a__b");  // one pass over double blanks
}

// Opens the popup with three options and records what its two callbacks receive, beside the events
// sent to the analytics service.
class OptionSelectConsentTest : public AnalyticsKitFixture {
protected:
    // Analytics must be running before a popup opens, because Show already sends the first event.
    // The frames give it time to start.
    void SetUp() override {
        AnalyticsKitFixture::SetUp();
        CreateAnalytics();
        AnalyticsManager::Initialize();
        Frames(5);
    }
    OptionSelectConsent* Open(int defaultIndex, const std::string& name = "option_select") {
        OptionSelectConsent* popup = BuildOptionSelectConsent({"Allow all", "Only needed", "Ask me later"});
        // Set before Show, which sends an event named with this prefix.
        popup->_consentName = OptionSelectConsent::NormalizedName(name);
        // The first callback receives each selection, including the default one at opening. The
        // second receives the index that stands when the popup closes.
        popup->Show([this](int i) { selected_.push_back(i); }, [this](int i) { dismissed_.push_back(i); }, defaultIndex);
        Frame();
        return popup;
    }
    void Tap(const platform::Component* widget) { TapOn(*widget, [&] { Frame(); }); }
    // Names of the analytics events sent so far, and the last one's parameter.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : analyticsService_->Events()) names.push_back(e.name);
        return names;
    }
    // Reads the newest event only and needs at least one to have been sent.
    std::string LastParam(const std::string& name) const { return ParamText(analyticsService_->Events().back(), name); }

    std::vector<int> selected_, dismissed_;
};

TEST_F(OptionSelectConsentTest, WithoutAnswerTheCountdownClosesItAfterAboutSixSeconds) {
    OptionSelectConsent* popup = Open(1, " Data  Choice ");
    EXPECT_EQ(popup->AutoCloseMessage(), "Closing in 5 s");
    EXPECT_EQ(EventNames().back(), "data_choice_popup_show");
    EXPECT_EQ(LastParam("count"), std::to_string(DataSdkManager::UserData::SessionCount()));
    Frames(60 * 5);  // 1 s before the countdown starts, then 4 of its 5
    EXPECT_TRUE(dismissed_.empty());
    EXPECT_EQ(popup->AutoCloseMessage(), "Closing in 1 s");
    // Seventy frames are about 1.17 s, enough to use up the last second.
    Frames(70);
    EXPECT_EQ(dismissed_, std::vector<int>{1});
    EXPECT_EQ(EventNames().back(), "data_choice_popup_hide");
    EXPECT_EQ(LastParam("status"), "ignore");
    EXPECT_EQ(LastParam("message"), "1");
    // The fallback of -1 tells a stored 0 from a value that was never written.
    EXPECT_EQ(platform::Prefs::GetInt("app_options_consent_submited", -1), 0);
    // Closing by itself reports the default as dismissed but does not select it a second time.
    EXPECT_EQ(selected_, std::vector<int>{1});
}

TEST_F(OptionSelectConsentTest, WithNoDefaultNothingIsHighlighted) {
    OptionSelectConsent* popup = Open(-1);
    EXPECT_EQ(selected_, std::vector<int>{-1});
    for (const OptionSelectButton& option : popup->_optionButtons) EXPECT_EQ(option.bgImage->Variation(), "secondary");
}

TEST_F(OptionSelectConsentTest, AChosenOptionSubmittedIsStoredAndReported) {
    OptionSelectConsent* popup = Open(0);
    // A highlighted default is not an answer: the button appears only after a tap on an option.
    EXPECT_FALSE(popup->_buttonSubmit->gameObject().ActiveSelf());
    // One second of lead and three of the countdown are gone, so a message of 5 s after the tap
    // proves the restart.
    Frames(60 * 4);
    Tap(popup->_optionButtons[2].button.Get());  // restarts the countdown
    EXPECT_EQ(popup->IndexSelected(), 2);
    EXPECT_EQ(popup->_optionButtons[2].bgImage->Variation(), "primary");
    EXPECT_EQ(popup->_optionButtons[0].bgImage->Variation(), "secondary");
    EXPECT_EQ(popup->AutoCloseMessage(), "Closing in 5 s");
    Frame();
    EXPECT_TRUE(popup->_buttonSubmit->gameObject().ActiveSelf());  // no delay set: the next frame
    // Seven seconds after opening, the popup would be closed if the tap had not restarted the
    // countdown.
    Frames(60 * 3);
    EXPECT_TRUE(dismissed_.empty());  // the countdown started again
    Tap(popup->_buttonSubmit.Get());
    EXPECT_EQ(dismissed_, std::vector<int>{2});
    EXPECT_EQ(LastParam("status"), "submited");
    EXPECT_EQ(LastParam("message"), "2");
    EXPECT_EQ(platform::Prefs::GetInt("app_options_consent_submited", -1), 1);
    EXPECT_FALSE(popup->_optionButtons[0].button->IsInteractable());
    EXPECT_EQ(selected_, (std::vector<int>{0, 2}));
}

TEST_F(OptionSelectConsentTest, TheRemoteDelayHoldsTheSubmitButtonBack) {
    // Stored before the popup opens, so that the 2 s delay is in force for the tap below.
    platform::Prefs::SetString("rc_app_option_select_consent_time_show_submit_btn", "2");  // the last fetch's copy
    OptionSelectConsent* popup = Open(0);
    Tap(popup->_optionButtons[1].button.Get());
    // About 1.67 s after the tap, still inside the delay. The 30 frames below bring it to about
    // 2.17 s.
    Frames(100);
    EXPECT_FALSE(popup->_buttonSubmit->gameObject().ActiveSelf());
    Frames(30);
    EXPECT_TRUE(popup->_buttonSubmit->gameObject().ActiveSelf());
}

}  // namespace
