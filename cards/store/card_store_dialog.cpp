/*
 * Runs one visit to the card store, from the reset at Show to the report at Hide and the choice of
 * the next screen. Awake wires the buttons once; both exits go through Leave, which hides the
 * dialog before it opens home or the card box. The shelf items write back into this dialog during
 * a visit: a tap on a buy button sets isClickBuyedPack, and a gold purchase raises the input
 * blocker.
 */
#include "cards/store/card_store_dialog.h"

#include "cards/catalogue/card_data_manager.h"
#include "cards/screens/card_screen_services.h"
#include "cards/progress/data_manager.h"
#include "cards/room/fill_card_ctrl.h"
#include "cards/opening/ingame_card_box_dialog.h"
#include "cards/internal/card_screen_calls.h"
#include "cards/store/shop_item_pack_ui.h"
#include "platform/engine.h"

void CardStoreDialog::Awake() {
    // A second pass would add every listener again, and one tap would then run its handler twice.
    if (bound_) return;
    bound_ = true;
    const platform::Ref<CardStoreDialog> self(this);
    auto bind = [&](platform::Ref<platform::ui::Button>& button, void (CardStoreDialog::*handler)()) {
        // The listener holds a Ref and tests it, so a click that arrives after the dialog is
        // destroyed does nothing.
        if (button) button->onClick.AddListener([self, handler] {
            if (self) (self.Get()->*handler)();
        });
    };
    bind(_btnClose, &CardStoreDialog::OnClickClose);
    bind(_btnBack, &CardStoreDialog::OnClickBack);
    bind(_btnNext, &CardStoreDialog::OnClickNext);
    // A finished collection moves the shelf on: the rows are built again at the next showing.
    if (DataManager* store = DataManager::Find(); store && store->cardData && !store->cardData->onShelfCollectionCompleted) {
        // Set only while the hook is empty, so a handler already there stays. The lambda captures
        // nothing and can outlive this dialog.
        store->cardData->onShelfCollectionCompleted = [] { ShopItemPackUI::CurrentTheme = -1; };
    }
}

void CardStoreDialog::Show(Action onShow) {
    Tolm::Dialog::Show(std::move(onShow));
    // FillGold raises the blocker for a gold purchase and does not lower it, so the next showing
    // has to.
    ActiveObjBlock(false);
    isClickBuyedPack = false;
    timeStartShowCardStore = cards_internal::LocalNow();
    cards_internal::LogEvent("card_store_screen_show");
    ICardShell& shell = CardScreenServices::Shell();
    shell.ShowCurrencyBars(true);
    if (_shopItemPackUI) _shopItemPackUI->StartRoutine(_shopItemPackUI->Show());
    DataManager* store = DataManager::Instance();
    if (_txtTitle) _txtTitle->SetText("COLLECTION 0" + std::to_string(store->ThemeSelected() + 1));
    if (_btnClose) _btnClose->gameObject().SetActive(!shell.IsTutorialInProgress() && store->CountPlayMiniGame() > 1);
    for (const auto& slot : _listNativeAds) {
        if (slot) slot->SetSiblingIndex(static_cast<std::size_t>(platform::Engine::Current().Random().Range(1, 4)));
    }
    if (_btnBack) _btnBack->gameObject().SetActive(store->CountCardBought() > 1);
    CardScreenServices::Ads().ShowBanner("card_store_dialog");
}

void CardStoreDialog::Hide(Action onHide) {
    // The figures below belong to the visit begun by the last Show. The buy flag records a tap,
    // not a sale: it is set before the gold is checked or an ad answers.
    Tolm::Dialog::Hide(std::move(onHide));
    cards_internal::LogEvent("card_store_screen_hide",
                             {{"time_duration", cards_internal::SecondsSince(timeStartShowCardStore)},
                              {"is_click_buy_pack", std::string(isClickBuyedPack ? "True" : "False")}});
}

void CardStoreDialog::ActiveObjBlock(bool value) {
    if (_objBlock) _objBlock->SetActive(value);
}

// fromBackBar matters only on the way home, where it adds the CheckTutGetGold call. On the other
// way, the box and the room are each skipped when they are not there.
void CardStoreDialog::Leave(bool backHome, bool fromBackBar) {
    Hide();
    ICardShell& shell = CardScreenServices::Shell();
    if (backHome) {
        shell.ShowHome(false);
        if (fromBackBar) shell.CheckTutGetGold();
        return;
    }
    if (IngameCardBoxDialog* box = cards_internal::ShowDialog<IngameCardBoxDialog>(false)) box->ShowCardBox();
    if (FillCardCtrl* room = FillCardCtrl::Find()) room->ActiveRoom(true);
}

// The flag is read as an argument, so here too it is taken before Leave hides the dialog.
void CardStoreDialog::OnClickClose() { Leave(CardScreenServices::Shell().IsBackHome(), false); }

void CardStoreDialog::OnClickBack() {
    const bool backHome = CardScreenServices::Shell().IsBackHome();  // read before the hide
    Leave(backHome, true);
}

void CardStoreDialog::OnClickNext() {
    cards_internal::LogEvent("next_collection_click", {{"ui_name", std::string("next")}});
    cards_internal::Toast(kNextCollectionToast, 2, -100, 150);
}

// A new scene reference has to be added here as well, or a clone would go on pointing at the
// original's object.
void CardStoreDialog::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_btnBack);
    map.Remap(_bottomBar);
    map.Remap(_txtTitle);
    map.Remap(_shopItemPackUI);
    map.Remap(_btnClose);
    for (auto& slot : _listNativeAds) map.Remap(slot);
    map.Remap(_objBlock);
    map.Remap(_btnNext);
}
