// The age gate driven by taps through the UI's event system: the countdown (1 s + 5 s), the age
// steps from 11 to 36, the submit button's delay, the stored flag only on submit, and the events.

#include "services/widgets/popup_age_consent.h"

#include <gtest/gtest.h>

#include "analytics_kit_fixture.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/prefs.h"
#include "platform/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/data/sdk_keys.h"

namespace {

using platform::Vector2;
using platform::ui::RectTransform;

class PopupAgeConsentTest : public AnalyticsKitFixture {
protected:
    // Analytics is started and given two frames before the popup exists, so its events have
    // somewhere to go. The session count of 3 is the number that the show and hide events carry
    // later, as in "age_popup_show:3".
    void SetUp() override {
        AnalyticsKitFixture::SetUp();
        CreateAnalytics();
        AnalyticsManager::Initialize();
        Frames(2, 0.25);
        DataSdkManager::UserData::SetSessionCount(3);
        // The factory fills the popup's fields before Instantiate returns, so by the time a test
        // calls Show every button and text is in place. The three buttons are far enough apart
        // that one tap can't hit two of them.
        platform::Engine::Current().Templates().Register("Test/AgeGate", [] {
            RectTransform* canvas = RectTransform::Create("AgeGateCanvas");
            canvas->gameObject().AddComponent<platform::ui::Canvas>();
            auto* popup = canvas->gameObject().AddComponent<PopupAgeConsent>();
            auto button = [&](const std::string& name, Vector2 at) {
                RectTransform* rect = RectTransform::Create(name, canvas);
                rect->SetSizeDelta({160, 120});
                rect->SetAnchoredPosition(at);
                rect->gameObject().AddComponent<platform::ui::Image>();
                return rect->gameObject().AddComponent<platform::ui::Button>();
            };
            popup->_buttonNext = button("Next", kNext);
            popup->_buttonPrev = button("Prev", kPrev);
            popup->_buttonSubmit = button("Submit", kSubmit);
            popup->_textAge = RectTransform::Create("Age", canvas)->gameObject().AddComponent<platform::ui::Text>();
            popup->_textCountDown = RectTransform::Create("Count", canvas)->gameObject().AddComponent<platform::ui::Text>();
            // The text is a pattern: showing the popup with five seconds left must turn it into
            // "Closes in 5s".
            popup->_textCountDown->SetText("Closes in {0}s");
            return &canvas->gameObject();
        });
        popup = platform::Engine::Current().Templates().Instantiate("Test/AgeGate")->GetComponent<PopupAgeConsent>();
    }

    // Positions are given from the centre of a 1080 x 1920 screen, so kNext {300, 0} becomes the
    // screen point (840, 960). Press and release fall in separate frames, as a click needs both,
    // so each tap also moves the popup's clocks on by two frames.
    void Tap(Vector2 fromCentre) {
        Vector2 screen = Vector2(540, 960) + fromCentre;
        platform::Input::State().SetMousePosition(screen);
        platform::Input::State().PressMouseButton(0);
        Frame();
        platform::Input::State().ReleaseMouseButton(0);
        Frame();
    }
    void Run(double seconds) {
        // Time is counted as 1/60 s a frame. The small margin keeps rounding in the running sum
        // from adding a frame: Run(0.3) is 18 frames, not 19.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) Frame();
    }
    // Gives the age gate's events as "name:count" in the order the service received them. The
    // tests run a few longer frames first, so that queued events have arrived.
    std::vector<std::string> AgeEvents() const {
        std::vector<std::string> lines;
        for (const auto& event : analyticsService_->Events()) {
            if (event.name.starts_with("age_popup")) lines.push_back(event.name + ":" + ParamText(event, "count"));
        }
        return lines;
    }
    static void Remote(std::string_view key, const std::string& value) {
        // The value is written straight to preferences under the converted key, as if an earlier
        // fetch had stored it, so it has to be there before Show.
        platform::Prefs::SetString(SdkKeys::Prefs::ConvertKeyRemote(key), value);
    }
    bool Submitted() const { return DataSdkManager::UserData::IsAgeConsentSubmited(); }

    static constexpr Vector2 kNext{300, 0};
    static constexpr Vector2 kPrev{-300, 0};
    static constexpr Vector2 kSubmit{0, -400};
    PopupAgeConsent* popup = nullptr;
    int dismissed = 0;
};

TEST_F(PopupAgeConsentTest, DoingNothingDismissesAfterOnePlusFiveSecondsWithoutStoringAnything) {
    popup->Show([&] { ++dismissed; });
    EXPECT_EQ(popup->_textCountDown->GetText(), "Closes in 5s");
    // 5.9 s is just short of the 1 s + 5 s, and the further 0.7 s passes it. The label starts at
    // 5, so the extra second is not shown to the player.
    Run(5.9);
    EXPECT_EQ(dismissed, 0);
    Run(0.7);
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(Submitted());
    // The callback only counts here, so the test hides the popup itself. One show and one hide
    // event must be the whole log.
    popup->Hide();
    Frames(2, 0.25);
    EXPECT_EQ(AgeEvents(), (std::vector<std::string>{"age_popup_show:3", "age_popup_hide:3"}));
}

TEST_F(PopupAgeConsentTest, TwoStepsUpAndSubmitStoreTheFlagAndLogTheAge) {
    Remote("app_age_consent_time_show_submit_btn", "2");
    popup->Show([&] { ++dismissed; });
    EXPECT_FALSE(popup->_buttonSubmit->gameObject().ActiveSelf());
    Tap(kNext);
    Tap(kNext);
    // The age starts at 20, so two steps up give 22.
    EXPECT_EQ(popup->_textAge->GetText(), "22");
    // The delay runs from the first tap, two frames before the second one ended: about 1.83 s have
    // passed after this run, and about 2.13 s after the next.
    Run(1.8);
    EXPECT_FALSE(popup->_buttonSubmit->gameObject().ActiveSelf());  // 2 s after the first change
    Run(0.3);
    EXPECT_TRUE(popup->_buttonSubmit->gameObject().ActiveSelf());
    Tap(kSubmit);
    EXPECT_EQ(dismissed, 1);
    EXPECT_TRUE(Submitted());
    Tap(kSubmit);  // no longer interactive
    EXPECT_EQ(dismissed, 1);
    Frames(2, 0.25);
    // The count field changes meaning with the event: the session number 3 for the show, the
    // chosen age 22 for the submit.
    EXPECT_EQ(AgeEvents(), (std::vector<std::string>{"age_popup_show:3", "age_popup_submit:22"}));
}

TEST_F(PopupAgeConsentTest, AgesStopAtElevenAndThirtySixAndAChangeRestartsTheCountdown) {
    popup->Show([&] { ++dismissed; });
    // From 20, the eighth press gives 12 and the ninth gives 11, shown as "<12". The tenth must
    // leave it at 11.
    for (int press = 1; press <= 10; ++press) {
        Tap(kPrev);
        if (press == 8) {
            EXPECT_EQ(popup->_textAge->GetText(), "12");
        }
        if (press == 9) {
            EXPECT_EQ(popup->_textAge->GetText(), "<12");
        }
    }
    EXPECT_EQ(popup->AgeUser(), 11);
    // 25 presses lead from 11 to 36, and the other five must change nothing.
    for (int press = 0; press < 30; ++press) Tap(kNext);
    EXPECT_EQ(popup->_textAge->GetText(), ">35");
    EXPECT_EQ(popup->AgeUser(), 36);

    // With the remote value absent and no delay set, submit shows on the next frame.
    EXPECT_TRUE(popup->_buttonSubmit->gameObject().ActiveSelf());
    Run(4.0);
    Tap(kPrev);  // 1 s before the end: the countdown starts again from 5 s
    // 4.5 s after the restart the popup is still open, although 8.5 s have passed since the
    // presses ended. It closes by 5.5 s, so a restart gives 5 s without the opening extra second.
    Run(4.5);
    EXPECT_EQ(dismissed, 0);
    Run(1.0);
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(Submitted());
}

}  // namespace
