/*
 * Links the shelf screen with the room behind it: Show and Hide switch the room and the gift box
 * button together with the dialog. Awake ties the buttons to their handlers, which lead home, to
 * the card store or to the album. The gold and the ads button both open the store. Opening the
 * album stores a flag that the next Show reads to decide on the tutorial hand.
 */
#include "cards/room/shelfs_dialog.h"

#include "cards/screens/card_screen_services.h"
#include "cards/store/card_store_dialog.h"
#include "cards/room/fill_card_ctrl.h"
#include "cards/internal/card_screen_calls.h"
#include "cards/album/show_card_dialog.h"
#include "platform/prefs.h"

namespace {

void ShelfClick(const char* uiName) { cards_internal::LogEvent("shelf_screen_click", {{"ui_name", std::string(uiName)}}); }

}  // namespace

int32_t ShelfsDialog::TutShowCard() { return platform::Prefs::GetInt("tut_show_card", 0); }
void ShelfsDialog::SetTutShowCard(int32_t value) { platform::Prefs::SetInt("tut_show_card", value); }

void ShelfsDialog::Awake() {
    // A second Awake would add every listener again and run each click twice.
    if (bound_) return;
    bound_ = true;
    const platform::Ref<ShelfsDialog> self(this);
    auto bind = [&](platform::Ref<platform::ui::Button>& button, void (ShelfsDialog::*handler)()) {
        // This listener outlives Awake, so it captures copies of `self` and `handler`, unlike
        // `bind` itself, which captures by reference.
        if (button) button->onClick.AddListener([self, handler] {
            if (self) (self.Get()->*handler)();
        });
    };
    bind(homeButton, &ShelfsDialog::OnClickHome);
    bind(_btnBack, &ShelfsDialog::OnClickHome);
    bind(buyPackWithGoldButton, &ShelfsDialog::OnClickBuyPackWithGold);
    bind(buyPackWithAdsButton, &ShelfsDialog::OnClickBuyPackWithAds);
    bind(_btnCardStore, &ShelfsDialog::OnClickBuyPackWithGold);
    bind(buyOpenlistCardCollection, &ShelfsDialog::ShowCardCollection);
}

void ShelfsDialog::Show(Action onShow) {
    Tolm::Dialog::Show(std::move(onShow));
    CardScreenServices::Shell().ShowGiftBoxButton(true);
    // The dialog also works without a room; it then just has nothing to switch on.
    if (FillCardCtrl* room = FillCardCtrl::Find()) room->ActiveRoom(true);
    CardScreenServices::Ads().ShowBanner("shelfs_dialog");
    // Read only here, so the hand keeps its state until the next Show, even after the album was
    // opened.
    if (handTut) handTut->SetActive(TutShowCard() == 0);
}

void ShelfsDialog::Hide(Action onHide) {
    Tolm::Dialog::Hide(std::move(onHide));
    CardScreenServices::Shell().ShowGiftBoxButton(false);
    if (FillCardCtrl* room = FillCardCtrl::Find()) room->ActiveRoom(false);
}

void ShelfsDialog::OnClickHome() {
    ShelfClick("back");
    CardScreenServices::Shell().ShowHome(true);
}

void ShelfsDialog::OnClickBuyPackWithGold() {
    ShelfClick("card_store");
    cards_internal::ShowDialog<CardStoreDialog>(true);
}

void ShelfsDialog::OnClickBuyPackWithAds() { OnClickBuyPackWithGold(); }

void ShelfsDialog::ShowCardCollection() {
    SetTutShowCard(1);
    ShelfClick("view_card");
    ShowCardDialog* album = cards_internal::ShowDialog<ShowCardDialog>(true);
    CardScreenServices::Shell().ShowCurrencyBars(true);
    if (album) album->FillData();
}

void ShelfsDialog::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_btnBack);
    map.Remap(_btnCardStore);
    map.Remap(homeButton);
    map.Remap(buyPackWithGoldButton);
    map.Remap(buyPackWithAdsButton);
    map.Remap(buyOpenlistCardCollection);
    map.Remap(iconNotif);
    map.Remap(handTut);
}
