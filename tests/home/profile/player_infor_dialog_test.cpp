// The profile on its template, pressed through the event system: a new player's figures, the
// avatar chosen then confirmed, and the rename rules (price, length, the name typed back).
#include "home/profile/player_infor_dialog.h"

#include <gtest/gtest.h>

#include "cards/progress/res_data.h"
#include "home/layouts/player_infor_layout.h"
#include "home/profile/player_profile_system.h"
#include "home/home_fixture.h"
#include "platform/input/input.h"
#include "platform/prefs.h"
#include "platform/time.h"

namespace {

// Drives the dialog through taps and key presses and then reads its widgets and the stored values,
// so a button that is not wired up fails the test.
class PlayerInforDialogTest : public HomeFixture {
protected:
    // The dialog's template is registered as a builder under its path. This belongs in the
    // constructor because each test opens the dialog through the manager.
    PlayerInforDialogTest() {
        engine.Templates().Register("Dialog/PlayerInforDialog",
                                    [] { return &HomeLayouts::BuildPlayerInforDialog(nullptr)->gameObject(); });
    }
    // Runs one second after showing, so that the opening motion and the counting figures have
    // settled before a test reads them.
    PlayerInforDialog* Open() {
        PlayerInforDialog* dialog = Tolm::DialogManager::Show<PlayerInforDialog>();
        Run(1.0);
        return dialog;
    }
    // Replaces the field's text: the tap gives it focus, backspaces empty it, and the new text
    // follows. The loop ends only once the field is empty, so the field must accept focus and
    // input when this is called.
    void Type(platform::ui::InputField& field, const std::string& text) {
        ui.Tap(field.gameObject());
        while (!field.GetText().empty()) {
            // Press and release get a frame each, so that every round counts as a new key press
            // and not as one key held down.
            platform::Input::State().PressKey(platform::KeyCode::Backspace);
            Step();
            platform::Input::State().ReleaseKey(platform::KeyCode::Backspace);
            Step();
        }
        platform::Input::State().AddTypedText(text);
        Step();
    }
};

TEST_F(PlayerInforDialogTest, ANewPlayerSeesLevelOneAnEmptyBarAvatarZeroAndNoPower) {
    PlayerInforDialog* dialog = Open();
    // The level sits between markup tags. Searching with the brackets matches the whole number, so
    // a level such as 10 would not pass.
    EXPECT_NE(dialog->_levelText->GetText().find(">1<"), std::string::npos);
    EXPECT_FLOAT_EQ(dialog->_expSlider->Value(), 0.0f);
    EXPECT_EQ(dialog->_powerText->GetText(), "0");
    EXPECT_TRUE(dialog->_avatarSelectors[0]->_selectedTransform->ActiveSelf());
    EXPECT_FALSE(dialog->_confirmButton->Interactable());
}

TEST_F(PlayerInforDialogTest, TheBarAndTheFiguresCountUpToTheirValues) {
    data->SetScorePVP(37);
    // From level 1, 100 points pay 40 for level 2 and 48 for level 3. The 12 left over are
    // measured against the 56 that level 3 needs, so the bar stands at about 0.214.
    PlayerProfileSystem::Instance()->GetPlayerProfileData().AddExp(100);  // level 3, 12 of 56
    PlayerInforDialog* dialog = Open();
    EXPECT_NEAR(dialog->_expSlider->Value(), 12.0f / 56.0f, 1e-4f);
    EXPECT_EQ(dialog->_powerText->GetText(), "37");
}

TEST_F(PlayerInforDialogTest, AnAvatarIsChosenThenConfirmedIntoUse) {
    PlayerInforDialog* dialog = Open();
    ui.Tap(dialog->_avatarSelectors[0]->gameObject());  // the one in use: nothing to confirm
    EXPECT_FALSE(dialog->_confirmButton->Interactable());
    ui.Tap(dialog->_avatarSelectors[3]->gameObject());
    EXPECT_TRUE(dialog->_confirmButton->Interactable());
    // Two marks are kept apart: the choose mark follows the tap, while the selected mark stays on
    // the avatar in use until the confirm button is pressed.
    EXPECT_TRUE(dialog->_avatarSelectors[3]->_chooseTransform->ActiveSelf());
    EXPECT_FALSE(dialog->_avatarSelectors[0]->_chooseTransform->ActiveSelf());
    ui.Tap(dialog->_confirmButton->gameObject());
    EXPECT_EQ(platform::Prefs::GetInt("AvatarId"), 3);
    EXPECT_TRUE(dialog->_avatarSelectors[3]->_selectedTransform->ActiveSelf());
    EXPECT_FALSE(dialog->_avatarSelectors[0]->_selectedTransform->ActiveSelf());
    EXPECT_FALSE(dialog->_confirmButton->Interactable());
}

TEST_F(PlayerInforDialogTest, RenamingCosts200GemsAndTakesAtMostElevenCharacters) {
    ResData::SetGem(500);
    // The name is stored before the dialog opens, because the popup is expected to start with it
    // in its field.
    platform::Prefs::SetString("player_name", "Mira");
    PlayerInforDialog* dialog = Open();
    ui.Tap(dialog->_modifyNameBtn->gameObject());
    Run(0.5);
    ModifyNamePopup* popup = dialog->_modifyNamePopup.Get();
    ASSERT_TRUE(popup->gameObject().ActiveSelf());
    EXPECT_EQ(popup->inputField->GetText(), "Mira");
    // Confirm starts off because the field still holds the current name.
    EXPECT_FALSE(popup->_confirmBtn->Interactable());

    // A name that is too long leaves the button enabled. The length is checked on the tap, which
    // shows the warning and takes no gems.
    Type(*popup->inputField, "TwelveLetter");  // 12 characters
    EXPECT_TRUE(popup->_confirmBtn->Interactable());
    ui.Tap(popup->_confirmBtn->gameObject());
    EXPECT_EQ(popup->warningText->GetText(), "Name cannot exceed 11 characters");
    EXPECT_EQ(ResData::Gem(), 500);

    Type(*popup->inputField, "Mira");  // the current name typed back
    EXPECT_FALSE(popup->_confirmBtn->Interactable());
    // Eleven characters is the longest name accepted. The price is taken once, from 500 down to
    // 300, so the refused attempt above cost nothing.
    Type(*popup->inputField, "ElevenChars");
    ui.Tap(popup->_confirmBtn->gameObject());
    EXPECT_EQ(platform::Prefs::GetString("player_name"), "ElevenChars");
    EXPECT_EQ(dialog->_nameText->GetText(), "ElevenChars");
    EXPECT_EQ(ResData::Gem(), 300);
    Run(0.5);
    EXPECT_FALSE(popup->gameObject().ActiveSelf());
}

TEST_F(PlayerInforDialogTest, FewerThan200GemsKeepTheConfirmOff) {
    // One gem below the price, to pin the boundary.
    ResData::SetGem(199);
    PlayerInforDialog* dialog = Open();
    ui.Tap(dialog->_modifyNameBtn->gameObject());
    Run(0.5);
    ModifyNamePopup* popup = dialog->_modifyNamePopup.Get();
    // The new name differs from the old one and is short enough, which leaves the missing gem as
    // the reason for the disabled button.
    Type(*popup->inputField, "Someone");
    EXPECT_FALSE(popup->_confirmBtn->Interactable());
}

TEST_F(PlayerInforDialogTest, TheRenameConfirmRisesIntoPlaceAndDropsBackOnClose) {
    ResData::SetGem(500);
    PlayerInforDialog* dialog = Open();
    ModifyNamePopup* popup = dialog->_modifyNamePopup.Get();
    // Reads the position afresh on each call, since the button moves between the checks.
    auto confirmY = [popup] { return popup->_confirmBtn->gameObject().GetComponent<platform::ui::RectTransform>()->AnchoredPosition().y; };
    platform::Time::SetTimeScale(0.0f);  // the motions run on real time
    ui.Tap(dialog->_modifyNameBtn->gameObject());
    EXPECT_FLOAT_EQ(ModifyNamePopup::kConfirmFromY, 166.3f);
    // The tap has already stepped some frames, so the exact start of 166.3 can no longer be read.
    // Anything above 100 shows that the motion has not yet reached 46.3.
    EXPECT_GT(confirmY(), 100.0f) << "on its way down from 166.3";
    Run(0.5);
    EXPECT_FLOAT_EQ(confirmY(), 46.3f);
    ui.Tap(popup->_closeBtn->gameObject());
    Run(0.5);
    // Closing does not return the button to where it started: it ends 60 units above its resting
    // place of 46.3, not 120.
    EXPECT_FLOAT_EQ(confirmY(), 106.3f);
    EXPECT_FALSE(popup->gameObject().ActiveSelf());
    // Game time is put back to normal speed once the frozen checks are done.
    platform::Time::SetTimeScale(1.0f);
}

TEST_F(PlayerInforDialogTest, ClosingPlaysTheHideStateForAFifthOfASecondBeforeTheDialogGoes) {
    PlayerInforDialog* dialog = Open();
    ui.Tap(dialog->_closeBtn->gameObject());
    EXPECT_EQ(dialog->_animator->CurrentStateName(), "HideInforPopup");
    // After 0.1 s the hide state is still playing. The next 0.2 s bring the total to 0.3 s, past
    // the 0.2 s delay.
    Run(0.1);
    EXPECT_TRUE(dialog->gameObject().ActiveSelf());
    Run(0.2);
    EXPECT_FALSE(dialog->gameObject().ActiveSelf());

    // The next visit opens from the default state.
    Open();
    // The pointer still comes from the first visit, so this also relies on the second Open reusing
    // the same dialog object. A hide state left over from the last close would show up here.
    EXPECT_EQ(dialog->_animator->CurrentStateName(), "ShowInforPopup");
    EXPECT_FLOAT_EQ(dialog->transform().Find("Window")->LocalScale().x, 1.0f);
}

}  // namespace
