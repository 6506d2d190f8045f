/*
 * Wires each cheat button to a handler that acts directly on stored data or on whatever live
 * object it finds in the scene. The managers and counters looked up this way may be absent, so
 * handlers test for null and then do nothing or skip the display update. Cheats that end a game or
 * open a dialog also close the panel, while currency and unlock cheats leave it open for further
 * presses.
 */
#include "home/settings/test_game.h"

#if CARDGAME_DEVELOPER

#include "battle/board/game_battle.h"
#include "battle/board/game_battle_manager.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "cards/progress/res_data.h"
#include "framework/dialog/dialog_manager.h"
#include "home/app/ads_break_dialog.h"
#include "home/connectivity/check_internet_connection.h"
#include "home/hud/gem_ui.h"
#include "home/hud/gold_ui.h"
#include "home/connectivity/no_internet_dialog.h"
#include "home/promo/box_special.h"
#include "home/promo/gem_sale.h"
#include "home/promo/remove_ad_discount.h"
#include "home/promo/starter_pack.h"
#include "home/promo/vip_pack.h"
#include "minigames/game_collection_manager.h"
#include "platform/developer_only.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui/text.h"

CARDGAME_DEVELOPER_ONLY(cheat_panel)

namespace {
// Looks the object up at each call instead of caching it, since this panel can outlive the scene
// that held it.
template <class T>
T* Live() {
    return platform::Engine::Current().FindObjectOfType<T>();
}
}  // namespace

void TestGame::RemapReferences(const platform::CloneMap& map) {
    map.Remap(btnCheat);
    map.Remap(cheatDialog);
    // The list holds addresses because Remap must change the members themselves; a list of Refs
    // would hold copies.
    for (auto* b : {&btnCloseCheat, &btnAddGold, &btnAddGem, &btnUnlockOld, &btnUnlockNew, &btnUnlockAll, &btnPassMiniGame, &btnWinPvp,
                    &btnLosePvp, &btnShowPromoPack, &btnDialog, &btnConnection})
        map.Remap(*b);
    map.Remap(dropdown);
}

void TestGame::Awake() {
    // Only a root object is marked to survive scene loads; under a parent the call is skipped.
    if (!gameObject().Parent()) platform::DontDestroyOnLoad(&gameObject());
}

void TestGame::Start() {
    const platform::Ref<TestGame> self(this);
    // Takes the Ref itself and skips an empty one, so a panel laid out with fewer buttons still
    // works.
    auto bind = [&](platform::Ref<platform::ui::Button>& button, void (TestGame::*handler)()) {
        if (button) button->onClick.AddListener([self, handler] {
            if (self) (self.Get()->*handler)();
        });
    };
    bind(btnCheat, &TestGame::OpenCheatDialog);
    bind(btnCloseCheat, &TestGame::CloseCheatDialog);
    bind(btnAddGold, &TestGame::AddGold);
    bind(btnAddGem, &TestGame::AddGem);
    bind(btnUnlockOld, &TestGame::UnlockAllOld);
    bind(btnUnlockNew, &TestGame::UnlockNew);
    bind(btnUnlockAll, &TestGame::UnlockAll);
    bind(btnPassMiniGame, &TestGame::PassMiniGame);
    bind(btnWinPvp, &TestGame::WinPVP);
    bind(btnLosePvp, &TestGame::LosePVP);
    bind(btnShowPromoPack, &TestGame::ShowPromoPack);
    bind(btnDialog, &TestGame::ShowDialog);
    bind(btnConnection, &TestGame::ChangeConection);
}

void TestGame::OpenCheatDialog() {
    if (cheatDialog) cheatDialog->SetActive(true);
    // The connection may have changed since the panel was last open, so the label is read afresh.
    SetConnectionLabel();
}

void TestGame::CloseCheatDialog() {
    if (cheatDialog) cheatDialog->SetActive(false);
}

void TestGame::AddGold() {
    ResData::SetGold(ResData::Gold() + 1000);
    // The stored amount changes first, because the counter is then refreshed from ResData. Without
    // a counter in the scene the gold is still added.
    if (auto* gold = Live<GoldUI>()) gold->UpdateUI(ResData::GoldVisualUI());
}

void TestGame::AddGem() {
    ResData::SetGem(ResData::Gem() + 1000);
    if (auto* gem = Live<GemUI>()) gem->SetGem(ResData::Gem());
}

// Unlocks catalogue positions from `from` up to but not including `to`, cut to the catalogue's
// size. With 150 cards, UnlockAllOld covers 0 to 108 and UnlockNew 109 to 149; with 109 or fewer,
// UnlockNew adds none. The split relies on catalogue order, so inserting a card among the first
// 109 moves the boundary.
void TestGame::Unlock(std::size_t from, std::size_t to) {
    auto* data = Live<DataManager>();
    if (!data || !data->cardData || !data->cardData->dataCardStatsSO) return;
    const auto& catalogue = data->cardData->dataCardStatsSO->DataStatsBase;
    for (std::size_t i = from; i < std::min(to, catalogue.size()); ++i) data->cardData->AddCardUnlock(catalogue[i]);
}

void TestGame::UnlockAllOld() {
    Unlock(0, kOldCards);
    // Sets the show flag of the six ids 0 to 5; UnlockNew leaves these flags alone.
    for (int id = 0; id <= 5; ++id) DataManager::SetShowModel(id, 1);
    if (btnUnlockOld) btnUnlockOld->gameObject().SetActive(false);
}

void TestGame::UnlockNew() {
    Unlock(kOldCards, SIZE_MAX);
    if (btnUnlockNew) btnUnlockNew->gameObject().SetActive(false);
}

void TestGame::UnlockAll() {
    Unlock(0, SIZE_MAX);
    for (int id = 0; id <= 5; ++id) DataManager::SetShowModel(id, 1);
    // This cheat covers both smaller ones, so all three buttons go.
    for (auto* b : {&btnUnlockOld, &btnUnlockNew, &btnUnlockAll})
        if (*b) (*b)->gameObject().SetActive(false);
}

void TestGame::PassMiniGame() {
    auto* games = Live<GameCollectionManager>();
    // With no mini-game running the panel stays open, which tells the tester that nothing was
    // ended.
    if (!games || !games->CurrentGame()) return;
    games->EndGame();
    CloseCheatDialog();
}

void TestGame::EndBattle(bool won) {
    auto* manager = Live<GameBattleManager>();
    if (!manager || !manager->gameBattle) return;
    // The result is written before EndGame, so the battle ends with the chosen state already in
    // place.
    manager->gameBattle->battleState = won ? EBattleState::Win : EBattleState::Lose;
    manager->gameBattle->EndGame();
    CloseCheatDialog();
}

void TestGame::WinPVP() { EndBattle(true); }
void TestGame::LosePVP() { EndBattle(false); }

void TestGame::ShowPromoPack() {
    // The cases are positions in the dropdown's list, so reordering its options means changing
    // them here too. A missing dropdown gives -1, which opens nothing, but the panel still closes.
    switch (dropdown ? dropdown->Value() : -1) {
        case 0: Tolm::DialogManager::Show<StarterPack>(); break;
        case 1: Tolm::DialogManager::Show<VipPack>(); break;
        case 3: Tolm::DialogManager::Show<RemoveAdDiscount>(); break;
        case 5: Tolm::DialogManager::Show<BoxSpecial>(); break;
        case 6: Tolm::DialogManager::Show<GemSale>(); break;
        case 8:
            // The callback writes a log line and nothing else.
            Tolm::DialogManager::Show<AdsBreakDialog>(false, [] { platform::Log::Info("check_inter_ads_is_coming"); });
            break;
        default: break;  // the list's gaps open nothing
    }
    CloseCheatDialog();
}

void TestGame::ShowDialog() {
    // Opens whatever the real connection state is.
    Tolm::DialogManager::Show<NoInternetDialog>();
    CloseCheatDialog();
}

void TestGame::ChangeConection() { SetConnectionLabel(); }

// Shows the state at the moment of the call, on opening the panel and on pressing the button; it
// does not follow later changes.
void TestGame::SetConnectionLabel() {
    if (!btnConnection) return;
    if (auto* label = btnConnection->gameObject().GetComponentInChildren<platform::ui::Text>(true))
        label->SetText(HasInternetConnection() ? "Online" : "Offline");
}

#endif
