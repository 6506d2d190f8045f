// IBattleExitScreens: where the result dialogs leave a battle to, and the home screen's follow-up:
// each screen is shown with all other dialogs hidden. The home shell implements it; tests use a
// fake.
#pragma once

// The targets of the result dialogs' buttons, in their numbering.
enum class EBattleExit { MiniGameHub = 0, Home = 1, CardStore = 2 };

class IBattleExitScreens {
public:
    virtual ~IBattleExitScreens() = default;
    // MiniGameDialog, HomeUI or CardStoreDialog, with all other dialogs hidden.
    virtual void ShowScreen(EBattleExit target) = 0;
    // HomeUI::ShowTutSpin: the spin tutorial when it is due.
    virtual void ShowTutSpin() = 0;
};
