// The loading overlay: the spinner and long-screen layouts, the long screen's closing on real
// time with the medium rectangle hidden, and the auto-hide.
#include "home/hud/waiting_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/time.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using platform::ui::RectTransform;

// Stands in for the ad service and keeps each name passed to HideMRec, in call order. A test can
// then tell no call, one call and repeated calls apart, and see the argument too.
class FakeMRecAds final : public IMRecAds {
public:
    // The view is copied into an owned string, because the caller's characters need not outlive
    // the call.
    void HideMRec(std::string_view unitName) override { hidden.emplace_back(unitName); }
    std::vector<std::string> hidden;
};

class WaitingDialogTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.05;

    // Builds the overlay by hand from bare objects, each parented under the dialog. The child
    // helpers go through the member wait, so it has to be assigned before the first of them runs.
    // The root is left inactive, so a test that finds it active knows that Show did it.
    WaitingDialogTest() {
        RectTransform* root = RectTransform::Create("WaitingDialog");
        wait = root->gameObject().AddComponent<WaitingDialog>();
        wait->_bgShortLoading = Child("BgShort");
        wait->_rectShortLoading = ChildRect("Spinner");
        wait->_bgLongLoading = Child("BgLong");
        wait->_bgLongLeft = ChildRect("Left");
        wait->_bgLongRight = ChildRect("Right");
        wait->_longLoadingText = Child("LongText");
        wait->_animHide = Child("AnimHide")->AddComponent<platform::Timeline>();
        wait->mrecAds = &ads;
        root->gameObject().SetActive(false);
    }
    GameObject* Child(const char* name) {
        GameObject* child = GameObject::Create(name);
        child->transform().SetParent(&wait->transform());
        return child;
    }
    RectTransform* ChildRect(const char* name) {
        RectTransform* child = RectTransform::Create(name);
        child->SetParent(&wait->transform());
        return child;
    }
    // Each frame is 0.05 s, so 20 frames make one second. The frame counts in the tests are chosen
    // to land just short of a deadline and then just past it.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(kFrame);
    }
    bool Active() const { return wait->gameObject().ActiveSelf(); }

    platform::Engine engine;
    FakeMRecAds ads;
    WaitingDialog* wait = nullptr;
};

TEST_F(WaitingDialogTest, EveryShowStartsAsTheSpinnerAtTheCentre) {
    // The flag starts out true, so finding it false after Show proves that Show resets it.
    EXPECT_TRUE(wait->_isLongLoading);  // until the first show
    // The left half is pushed away first. Without this, the later check for -5 could pass on a
    // position that Show never wrote.
    wait->_bgLongLeft->SetAnchoredPosition({-300, 0});
    int shown = 0;
    wait->Show([&] { ++shown; });
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Active());
    EXPECT_FALSE(wait->_isLongLoading);
    EXPECT_TRUE(wait->_bgShortLoading->ActiveSelf());
    EXPECT_TRUE(wait->_rectShortLoading->gameObject().ActiveSelf());
    EXPECT_EQ(wait->_rectShortLoading->AnchoredPosition(), Vector2(0, 0));
    EXPECT_FALSE(wait->_bgLongLoading->ActiveSelf());
    EXPECT_FALSE(wait->_longLoadingText->ActiveSelf());
    EXPECT_EQ(wait->_bgLongLeft->AnchoredPosition(), Vector2(-5, 0));
    EXPECT_EQ(wait->_bgLongRight->AnchoredPosition(), Vector2(5, 0));

    // The short overlay hides at once, without touching the ads.
    int hidden = 0;
    // No frame is stepped between this call and the checks, so both the callback and the
    // deactivation must happen inside Hide itself.
    wait->Hide([&] { ++hidden; });
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(Active());
    EXPECT_TRUE(ads.hidden.empty());
}

TEST_F(WaitingDialogTest, TheLongScreenClosesOverSixTenthsOfRealTimeAndHidesTheMediumRectangle) {
    wait->Show();
    // The long layout is chosen after Show, because Show puts the overlay back to the spinner.
    wait->SetLongLoading(true);
    EXPECT_TRUE(wait->_bgLongLoading->ActiveSelf());
    EXPECT_TRUE(wait->_longLoadingText->ActiveSelf());
    EXPECT_FALSE(wait->_bgShortLoading->ActiveSelf());
    EXPECT_FALSE(wait->_rectShortLoading->gameObject().ActiveSelf());
    EXPECT_EQ(wait->_rectShortLoading->AnchoredPosition(), Vector2(0, -170));

    // With game time frozen, only unscaled time moves on while stepping. A close driven by scaled
    // time would never finish here.
    engine.Time().SetTimeScale(0);
    int hidden = 0;
    wait->Hide([&] { ++hidden; });
    // Exactly one entry is expected, and before any frame is stepped: the rectangle goes away when
    // the close begins, not when it ends.
    EXPECT_EQ(ads.hidden, (std::vector<std::string>{""}));
    EXPECT_FALSE(wait->_longLoadingText->ActiveSelf());
    EXPECT_TRUE(wait->_animHide->IsPlaying());
    // Eleven frames are 0.55 s, just short of the 0.6 s close. The two frames after them reach
    // 0.65 s, which leaves room for rounding in the summed frame times.
    Step(11);
    EXPECT_TRUE(Active());
    EXPECT_EQ(hidden, 0);
    Step(2);
    EXPECT_FALSE(Active());
    EXPECT_EQ(hidden, 1);
}

TEST_F(WaitingDialogTest, AutoHideRunsItsCallbackOnRealTimeThenHides) {
    wait->Show();
    engine.Time().SetTimeScale(0);
    std::vector<bool> activeWhenCalled;
    // The callback stores whether the overlay was still active when it ran. The single true
    // expected later shows both that it ran once and that it ran before the hide.
    wait->SetAutoHide(3, [&] { activeWhenCalled.push_back(Active()); });
    // 59 frames are 2.95 s of the 3 s wait, and two more give 3.05 s.
    Step(59);
    EXPECT_TRUE(activeWhenCalled.empty());
    Step(2);
    EXPECT_EQ(activeWhenCalled, (std::vector<bool>{true}));
    EXPECT_FALSE(Active());
}

}  // namespace

namespace {

TEST_F(WaitingDialogTest, AShowDuringTheLongScreensCloseCancelsThatClose) {
    wait->Show();
    wait->SetLongLoading(true);
    int hidden = 0;
    wait->Hide([&] { ++hidden; });
    Step(5);  // 0.25 s into the 0.6 s close
    wait->Show();  // a new caller needs the overlay
    EXPECT_EQ(hidden, 1);  // the cancelled hide's caller is told at once
    // Show went back to the spinner, so the long layout is chosen again. The last Hide of this
    // test then takes the timed close and not the immediate one.
    wait->SetLongLoading(true);
    // Twenty frames add a full second, well beyond the 0.35 s the cancelled close had left.
    Step(20);
    EXPECT_TRUE(Active());  // the cancelled close never lands
    EXPECT_EQ(hidden, 1);

    // The next hide closes as usual.
    wait->Hide([&] { ++hidden; });
    Step(13);
    EXPECT_FALSE(Active());
    EXPECT_EQ(hidden, 2);
}

}  // namespace
