// The kit's rating popup driven through taps and typed text: stars and messages, the feedback
// field growing and shrinking the panel, what is reported, the store page for high ratings, the
// two-button variant and the preselected stars.

#include "services/popups/popup_rating.h"

#include <string>
#include <vector>

#include "kit_fixture.h"
#include "kit_tap.h"
#include "platform/input/input.h"
#include "platform/services/app_identity.h"
#include "services/utils/sdk_store.h"
#include "support/recording_url_opener.h"

namespace {

class PopupRatingTest : public KitFixture {
protected:
    // The preselected stars and the subscription must be in place before Show. What a popup
    // reports on hiding collects in hidden_, so a test that opens several popups clears the list
    // between them.
    PopupRating* Open(PopupRating::Type type = PopupRating::Type::Star, int preselected = 5) {
        PopupRating* popup = BuildPopupRating(type);
        popup->_currentNumStar = preselected;
        popup->OnPopupHide.Subscribe([this](int stars) { hidden_.push_back(stars); });
        popup->Show();
        Frame();
        return popup;
    }
    void Tap(const platform::Component* widget) { TapOn(*widget, [&] { Frame(); }); }
    int StarsLit(const PopupRating* popup) const {
        int lit = 0;
        for (const auto& star : popup->_starImages) lit += star->ActiveSelf() ? 1 : 0;
        return lit;
    }
    float PanelHeight(const PopupRating* popup) const { return popup->_panelRectTransform->SizeDelta().y; }
    // Returns the first submit event, or empty parameters when there is none. A test that submits
    // more than once must clear the events in between, or it would read the old rating again.
    IAnalyticsLogger::Params Submitted() const {
        for (const auto& e : analytics_.events)
            if (e.name == "app_review_submit") return e.params;
        return {};
    }

    std::vector<int> hidden_;
    // Records the addresses the popup opens for as long as the fixture lives, so the store page
    // can be checked.
    testing_support::ScopedRecordingUrlOpener opener_;
};

TEST_F(PopupRatingTest, FiveStarsPreselectedShowTheGoodTextWithoutTheFeedbackField) {
    PopupRating* popup = Open();
    EXPECT_EQ(StarsLit(popup), 5);
    EXPECT_TRUE(popup->_goodRateMessage->ActiveSelf());
    EXPECT_FALSE(popup->_badRateMessage->ActiveSelf());
    EXPECT_FALSE(popup->_feedbackInput->gameObject().ActiveSelf());
    // The full list of names is compared, so opening the popup must log this one event and nothing
    // else.
    EXPECT_EQ(analytics_.Names(), std::vector<std::string>{"app_review_show"});
}

TEST_F(PopupRatingTest, ALowRatingShowsTheFieldAndGrowsThePanel) {
    PopupRating* popup = Open();
    const float height = PanelHeight(popup);
    // Indexes start at 0, so button 1 is the second star and gives a rating of 2.
    Tap(popup->_starButtons[1].Get());
    EXPECT_EQ(StarsLit(popup), 2);
    EXPECT_TRUE(popup->_badRateMessage->ActiveSelf());
    EXPECT_TRUE(popup->_feedbackInput->gameObject().ActiveSelf());
    EXPECT_EQ(PanelHeight(popup), height + 80);
    Tap(popup->_starButtons[4].Get());
    EXPECT_EQ(StarsLit(popup), 5);
    EXPECT_FALSE(popup->_feedbackInput->gameObject().ActiveSelf());
    // The height must come back exactly: the 80 units are taken off again, so switching between
    // low and high ratings can't make the panel creep.
    EXPECT_EQ(PanelHeight(popup), height);
}

TEST_F(PopupRatingTest, FeedbackIsSentTrimmedAndInLowerCaseAndOnlyThanks) {
    PopupRating* popup = Open();
    Tap(popup->_starButtons[1].Get());
    // The tap gives the field the focus, and the typed text reaches it in the frame after it is
    // added.
    Tap(popup->_feedbackInput.Get());
    platform::Input::State().AddTypedText("  Too HARD  ");
    Frame();
    Tap(popup->_submitButton.Get());
    EXPECT_EQ(Submitted(), (IAnalyticsLogger::Params{{"status", "star_2"}, {"message", "too hard"}}));
    EXPECT_TRUE(popup->_thankForFeedbackMessage->ActiveSelf());
    EXPECT_FALSE(popup->_submitButton->IsInteractable());
    // At 60 frames a second, 40 frames are about 0.67 s, enough to outlast the thanks. Only then
    // is the hide reported.
    for (int i = 0; i < 40; ++i) Frame();  // the thanks stay 0.5 s
    EXPECT_EQ(hidden_, std::vector<int>{2});
    EXPECT_TRUE(opener_.Opened().empty());
}

TEST_F(PopupRatingTest, AHighRatingOpensTheStorePageAndSendsNoMessage) {
    PopupRating* popup = Open();
    // Button 3 gives four stars, which counts as a high rating: the store page opens, and the
    // event has no message field at all, not even an empty one.
    Tap(popup->_starButtons[3].Get());
    Tap(popup->_submitButton.Get());
    Frame();
    EXPECT_EQ(Submitted(), (IAnalyticsLogger::Params{{"status", "star_4"}}));
    ASSERT_EQ(opener_.Opened().size(), 1u);
    EXPECT_EQ(opener_.Opened()[0], SdkStore::ListingUrl(platform::AppIdentity::PackageName()));
    // rfind with position 0 finds the text only at the very start, so this is a "starts with"
    // check.
    EXPECT_EQ(opener_.Opened()[0].rfind("https://", 0), 0u);
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(hidden_, std::vector<int>{4});
}

TEST_F(PopupRatingTest, TwoButtonsReportOneOrFiveStars) {
    struct Case {
        bool second;
        std::string status;
        std::size_t storePages;
    } cases[] = {{false, "star_1", 0}, {true, "star_5", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Both lists are emptied for each case, because Submitted reads the first match. The
        // opener keeps its addresses, so the pages of this case are counted as a difference.
        analytics_.events.clear();
        hidden_.clear();
        const std::size_t before = opener_.Opened().size();
        PopupRating* popup = Open(PopupRating::Type::TwoButtons);
        // In this variant _button4Star must report one star and open no page, while _button5Star
        // reports five and opens one.
        Tap(c.second ? popup->_button5Star.Get() : popup->_button4Star.Get());
        for (int i = 0; i < 40; ++i) Frame();
        EXPECT_EQ(Submitted(), (IAnalyticsLogger::Params{{"status", c.status}}));
        EXPECT_EQ(opener_.Opened().size() - before, c.storePages);
        EXPECT_EQ(hidden_, std::vector<int>{c.second ? 5 : 1});
    }
}

TEST_F(PopupRatingTest, PreselectedStarsAreClampedAndClosingGivesMinusOne) {
    PopupRating* seven = Open(PopupRating::Type::Star, 7);
    EXPECT_EQ(seven->_currentNumStar, 5);
    // Closing without a submit reports -1, which keeps "no answer" apart from a submitted rating
    // of 0.
    Tap(seven->_closeButton.Get());
    EXPECT_EQ(hidden_, std::vector<int>{-1});
    hidden_.clear();
    PopupRating* none = Open(PopupRating::Type::Star, -2);
    EXPECT_EQ(StarsLit(none), 0);
    Tap(none->_submitButton.Get());
    // -2 is raised to 0 stars. That is a low rating, so the message field is sent even though
    // nothing was typed, unlike the four-star case. The first popup was closed without a submit,
    // so this event can only come from the second.
    EXPECT_EQ(Submitted(), (IAnalyticsLogger::Params{{"status", "star_0"}, {"message", ""}}));
}

TEST_F(PopupRatingTest, ACloseDuringTheThanksHidesOnceWithTheSubmittedRating) {
    for (const bool autoDestroy : {true, false}) {
        SCOPED_TRACE(autoDestroy ? "destroys itself" : "stays");
        hidden_.clear();
        PopupRating* popup = BuildPopupRating(PopupRating::Type::Star);
        // The popup is built by hand instead of through Open, because this flag must be set before
        // Show.
        popup->_isAutoHideAndDestroy = autoDestroy;
        popup->_currentNumStar = 2;
        popup->OnPopupHide.Subscribe([this](int stars) { hidden_.push_back(stars); });
        popup->Show();
        Frame();
        Tap(popup->_submitButton.Get());
        Tap(popup->_closeButton.Get());  // within the 0.5 s of thanks
        // The submitted 2 is reported at once, not the -1 of a plain close. The 60 frames that
        // follow outlast the thanks, so a second hide at their end would show up in the list.
        EXPECT_EQ(hidden_, std::vector<int>{2});
        for (int i = 0; i < 60; ++i) Frame();
        EXPECT_EQ(hidden_, std::vector<int>{2}) << "the end of the thanks adds no second hide";
        // A popup that doesn't destroy itself has to be removed by the test.
        if (!autoDestroy) platform::Destroy(&popup->gameObject());
    }
}

}  // namespace
