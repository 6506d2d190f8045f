/*
 * Shows a missing card's cell as a "+", an ad count or a locked blank, and hands a tap to the
 * album together with the card and the cell itself, so that the album knows which cell to work on.
 */
#include "cards/album/empty_card.h"

#include "cards/internal/card_screen_calls.h"
#include "cards/album/show_card_dialog.h"
#include "cards/album/watch_ads_panel.h"

void EmptyCard::Awake() {
    if (bound_ || !clickBtn) return;
    bound_ = true;
    clickBtn->onClick.AddListener([self = platform::Ref<EmptyCard>(this)] {
        if (self) self->ShowWatchAdsPanel();
    });
}

void EmptyCard::Init(std::shared_ptr<CardDataSO> cardData, bool isCollNotUnlock) {
    _cardData = std::move(cardData);
    if (!_cardData) return;
    const int32_t watched = WatchAdsPanel::GetCountWatchAdsUnlock(_cardData->ID);
    const int32_t rarity = _cardData->GetRarityFinal();
    if (statusTxt) {
        // With 2 ads watched of 3 required the text reads "2/3" and the plus is hidden; with 0 the
        // plus shows instead.
        if (watched > 0) {
            statusTxt->SetText(std::to_string(watched) + "/" + std::to_string(WatchAdsPanel::GetRequire(rarity)));
            statusTxt->gameObject().SetActive(true);
        } else {
            statusTxt->SetText("+");
            statusTxt->gameObject().SetActive(false);
        }
    }
    if (PlusObject) PlusObject->SetActive(watched == 0);
    // Applied last because it overrides both marks set above. Rarity 5 is locked even in a
    // collection already reached.
    const bool locked = isCollNotUnlock || rarity == 5;
    if (locked) {
        if (statusTxt) statusTxt->SetText("");
        if (PlusObject) PlusObject->SetActive(false);
    }
    if (clickBtn) clickBtn->SetEnabled(!locked);
}

void EmptyCard::ShowWatchAdsPanel() {
    if (ShowCardDialog* album = cards_internal::ExistingDialog<ShowCardDialog>()) album->ShowWatchAdsDetail(_cardData, this);
}

void EmptyCard::RemapReferences(const platform::CloneMap& map) {
    map.Remap(clickBtn);
    map.Remap(statusTxt);
    map.Remap(PlusObject);
}
