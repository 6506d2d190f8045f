// TestGame (developer builds only): a small button that opens a panel of cheats: currencies, card
// unlocks, ending the running mini-game or battle, promotion dialogs, the no-internet dialog and
// the connection state. It survives scene loads; nothing else in the game calls it.
#pragma once

#if CARDGAME_DEVELOPER

#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"

class TestGame : public platform::Component {
public:
    // The catalogue's first cards (the older collection) and the rest (the newer one).
    static constexpr std::size_t kOldCards = 109;

    platform::Ref<platform::ui::Button> btnCheat;
    platform::Ref<platform::GameObject> cheatDialog;
    platform::Ref<platform::ui::Button> btnCloseCheat, btnAddGold, btnAddGem, btnUnlockOld, btnUnlockNew, btnUnlockAll,
        btnPassMiniGame, btnWinPvp, btnLosePvp, btnShowPromoPack;
    platform::Ref<platform::ui::Dropdown> dropdown;
    platform::Ref<platform::ui::Button> btnDialog, btnConnection;

    TestGame() = default;
    TestGame(const TestGame& other) = default;

    void Awake() override;
    void Start() override;
    void RemapReferences(const platform::CloneMap& map) override;

    void OpenCheatDialog();
    void CloseCheatDialog();
    void AddGold();
    void AddGem();
    void UnlockAllOld();
    void UnlockNew();
    void UnlockAll();
    void PassMiniGame();
    void WinPVP();
    void LosePVP();
    void ShowPromoPack();
    void ShowDialog();
    void ChangeConection();

private:
    void Unlock(std::size_t from, std::size_t to);
    void EndBattle(bool won);
    void SetConnectionLabel();
};

#endif
