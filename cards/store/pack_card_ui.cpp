/*
 * Compares the saved unlock progress with the row's rarity on each refresh and again at the tap,
 * so a lock left visible after progress moved on shows no toast.
 */
#include "cards/store/pack_card_ui.h"

#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "cards/internal/card_screen_calls.h"
#include "platform/ui/button.h"

namespace {

bool Locked(ECardRarity rarity) {
    DataManager* store = DataManager::Find();
    // Missing data counts as open. With progress 2, rarity 2 is open and rarity 3 locked.
    return store && store->cardData && store->cardData->SaveCurrentPackCardUnlock() < static_cast<int32_t>(rarity);
}

}  // namespace

void PackCardUI::Awake() {
    if (bound_ || !_blockImageTutorial) return;
    bound_ = true;
    if (auto* button = _blockImageTutorial->GetComponent<platform::ui::Button>()) {
        button->onClick.AddListener([self = platform::Ref<PackCardUI>(this)] {
            if (self && Locked(self->_rarityPack)) cards_internal::Toast(kLockedToast, 2, -100, 125);
        });
    }
}

void PackCardUI::Refresh() {
    if (_blockImageTutorial) _blockImageTutorial->SetActive(Locked(_rarityPack));
}
