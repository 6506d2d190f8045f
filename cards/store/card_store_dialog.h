// Folder cards/store: the card store and its shelves of packs. Road: the hub, the battle's and the
// mini-games' exits show CardStoreDialog.
//
// CardStoreDialog: the card store, where the player buys card packs for gold, for a rewarded ad
// when the gold is short, or for free (the special item at the head of each row): the shelf of the
// current collection (ShopItemPackUI). A purchase hands the pack to the pack opening and switches
// to the card box screen, where the pack opens.
//
// Show, in order: the input blocker lowered, "card_store_screen_show", the gold and gem counters,
// the shelf's show routine, the title "COLLECTION 0n", the close button (no tutorial and more than
// one mini-game play), the back button (more than one pack bought), the banner
// "card_store_dialog". Hide logs "card_store_screen_hide" with the seconds shown and whether a buy
// button was tapped. Leaving (close or back) returns home while isBackHome, else to the card box
// screen with its shelf box and the collection room. The next-collection button only says how
// the next collection opens. The layout is built by CardLayouts::BuildCardStoreDialog.
#pragma once

#include <vector>

#include "framework/dialog/dialog.h"
#include "platform/date_time.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class ShopItemPackUI;

class CardStoreDialog : public Tolm::Dialog {
public:
    static constexpr const char* kNextCollectionToast = "Unlock Collection 2 upon completing Collection 1 !\n";

    // ---- scene data ----
    platform::Ref<platform::ui::Button> _btnBack;  // the bottom bar's back
    platform::Ref<platform::GameObject> _bottomBar;
    platform::Ref<platform::ui::Text> _txtTitle;
    platform::Ref<ShopItemPackUI> _shopItemPackUI;
    platform::Ref<platform::ui::Button> _btnClose;
    std::vector<platform::Ref<platform::Transform>> _listNativeAds;
    platform::Ref<platform::GameObject> _objBlock;
    platform::Ref<platform::ui::Button> _btnNext;

    // ---- state ----
    platform::DateTime timeStartShowCardStore;
    bool isClickBuyedPack = false;

    CardStoreDialog() = default;
    CardStoreDialog(const CardStoreDialog& other) = default;

    void Show(Action onShow = {}) override;
    void Hide(Action onHide = {}) override;
    ShopItemPackUI* GetShopItemPackUI() const { return _shopItemPackUI.Get(); }
    void ActiveObjBlock(bool value);
    void OnClickClose();
    void OnClickBack();
    void OnClickNext();

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void Leave(bool backHome, bool fromBackBar);
    bool bound_ = false;
};
