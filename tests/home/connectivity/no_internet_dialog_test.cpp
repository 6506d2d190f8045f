// The connectivity block: the watch opens the dialog within its 5 s of game time and stops the
// game; a button starts the 2-4 s real-time retry, which restores the game's own time scale or
// blocks again.
#include "home/connectivity/no_internet_dialog.h"

#include <gtest/gtest.h>

#include "framework/dialog/dialog_manager.h"
#include "home/connectivity/check_internet_connection.h"
#include "home/hud/waiting_dialog.h"
#include "platform/engine.h"
#include "platform/services/reachability.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/ui_driver.h"

namespace {

using platform::GameObject;
using platform::NetworkReachability;
using platform::Reachability;
using platform::ui::RectTransform;

// Builds a small scene in code, with two dialog templates, a dialog manager on a canvas and the
// connection watch, then steps it in 0.05 s frames while the tests switch the reported
// reachability. Going offline makes the watch open the block and set the time scale to 0. A tapped
// button hides the block and starts a wait, after which the block returns or the earlier time
// scale does. Reachability and the watch's countdown flag are static state shared by the tests.
RectTransform* Box(const char* name, platform::Transform* parent, platform::Vector2 at) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetSizeDelta({200, 80});
    rect->SetAnchoredPosition(at);
    rect->gameObject().AddComponent<platform::ui::Image>();
    return rect;
}

class NoInternetDialogTest : public ::testing::Test {
protected:
    NoInternetDialogTest() {
        Reachability::SetOverride(NetworkReachability::LocalNetwork);
        CheckInternetConnection::SetCoundDown(true);
        // Registered before the watch exists, so the dialogs can be built by name when they are
        // needed. Both roots start inactive, and Blocked therefore reports the dialog only once
        // something has shown it.
        engine.Templates().Register("Dialog/NoInternetDialog", [] {
            RectTransform* root = RectTransform::Create("NoInternetDialog");
            auto* dialog = root->gameObject().AddComponent<NoInternetDialog>();
            // The buttons are 80 high and 200 apart, so a tap lands on one of them only.
            dialog->_btnClose = Box("Close", root, {0, 200})->gameObject().AddComponent<platform::ui::Button>();
            dialog->_btnOk = Box("Ok", root, {0, 0})->gameObject().AddComponent<platform::ui::Button>();
            dialog->_btnRetry = Box("Retry", root, {0, -200})->gameObject().AddComponent<platform::ui::Button>();
            root->gameObject().SetActive(false);
            return &root->gameObject();
        });
        engine.Templates().Register("Dialog/WaitingDialog", [] {
            RectTransform* root = RectTransform::Create("WaitingDialog");
            root->gameObject().AddComponent<WaitingDialog>();
            root->gameObject().SetActive(false);
            return &root->gameObject();
        });
        RectTransform* canvas = RectTransform::Create("Canvas");
        canvas->gameObject().AddComponent<platform::ui::Canvas>();
        manager = canvas->gameObject().AddComponent<Tolm::DialogManager>();
        manager->canvas = canvas;
        manager->parrentPromoPopup = RectTransform::Create("Popups", canvas);
        manager->parrentAllDialog = RectTransform::Create("Placed", canvas);
        GameObject::Create("Watch")->AddComponent<CheckInternetConnection>();
    }
    // Drops the reachability override and sets the countdown flag again, as the blocking test ends
    // with it false and the next test would inherit that.
    ~NoInternetDialogTest() override {
        Reachability::SetOverride(std::nullopt);
        CheckInternetConnection::SetCoundDown(true);
    }

    void Run(double seconds) {
        // The 1e-9 margin absorbs rounding in the summed 0.05 steps, which could otherwise add a
        // frame. Steps are real time: with a time scale of 0 they still move the retry wait on.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) engine.Step(0.05);
    }
    NoInternetDialog* Dialog() const {
        for (const auto& d : manager->Dialogs)
            if (auto* found = dynamic_cast<NoInternetDialog*>(d.Get())) return found;
        return nullptr;
    }
    // Existing is not enough: a dialog that was closed can still be in the manager's list,
    // inactive.
    bool Blocked() const { return Dialog() && Dialog()->gameObject().ActiveInHierarchy(); }

    platform::Engine engine;
    UiDriver ui{engine};
    Tolm::DialogManager* manager = nullptr;
};

TEST_F(NoInternetDialogTest, LosingTheConnectionBlocksWithinFiveSecondsAndStopsTime) {
    // Six seconds online cover more than one full watch period, so a check has passed without
    // blocking.
    Run(6);
    EXPECT_FALSE(Blocked());
    Reachability::SetOverride(NetworkReachability::None);
    Run(5.1);
    ASSERT_TRUE(Blocked());
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(CheckInternetConnection::CoundDown());
}

TEST_F(NoInternetDialogTest, EachButtonRetriesAfterTwoToFourRealSecondsAndBlocksAgainWhileOffline) {
    Reachability::SetOverride(NetworkReachability::None);
    Run(5.1);
    for (const char* name : {"Close", "Ok", "Retry"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Blocked());
        NoInternetDialog* dialog = Dialog();
        platform::ui::Button* button = std::string(name) == "Close" ? dialog->_btnClose.Get()
                                       : std::string(name) == "Ok"  ? dialog->_btnOk.Get()
                                                                    : dialog->_btnRetry.Get();
        ui.Tap(button->gameObject());
        EXPECT_FALSE(Blocked());
        // 1.9 s is just under the shortest wait of 2 s. The 2.2 s that follow make 4.1 s, just
        // over the longest wait of 4 s, so both ends hold whatever delay was drawn.
        Run(1.9);  // the spinner runs on real time while game time stands still
        EXPECT_FALSE(Blocked());
        Run(2.2);
        EXPECT_TRUE(Blocked());
        EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
    }
}

TEST_F(NoInternetDialogTest, ARetryWithTheConnectionBackRestoresTheScaleTheGameHad) {
    // A scale other than 1 shows that the retry brings back the remembered value and not a
    // default.
    platform::Time::SetTimeScale(1.5f);
    Reachability::SetOverride(NetworkReachability::None);
    // The watch counts game time, which runs 1.5 times as fast here: 3.4 s of frames give 5.1 s.
    Run(5.1 / 1.5);
    ASSERT_TRUE(Blocked());
    Reachability::SetOverride(NetworkReachability::LocalNetwork);
    ui.Tap(Dialog()->_btnRetry->gameObject());
    Run(4.1);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(platform::Time::TimeScale(), 1.5f);
    EXPECT_TRUE(CheckInternetConnection::CoundDown());
}

}  // namespace
