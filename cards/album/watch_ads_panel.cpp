/*
 * Shows one missing card and turns watched ads or gems into its unlock. SetInfo must run first: it
 * stores the card, its album cell, the ads needed and the gem price that the buttons then work
 * with. An earned ad goes from GetFreeAds through ActionGetCard to AdUnlockStep, which raises the
 * stored count and reprices the card. Both ways end in Unlock, which updates the album and the
 * collection and hides the panel.
 */
#include "cards/album/watch_ads_panel.h"

#include <algorithm>

#include "cards/catalogue/card_catalogue.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/screens/card_screen_services.h"
#include "cards/progress/data_manager.h"
#include "cards/album/empty_card.h"
#include "cards/internal/card_screen_calls.h"
#include "cards/progress/res_data.h"
#include "cards/album/show_card_dialog.h"
#include "platform/prefs.h"

namespace {

constexpr const char* kWatchedKey = "count_ads_unlock_";

}  // namespace

// Clamped to what any card can need: a damaged count would otherwise overflow the gem price.
int32_t WatchAdsPanel::GetCountWatchAdsUnlock(const std::string& id) {
    return std::clamp(platform::Prefs::GetInt(kWatchedKey + id, 0), 0, kMostAdsNeeded);
}

void WatchAdsPanel::SetCountWatchAdsUnlock(const std::string& id, int32_t value) {
    // Stored as given; the range is applied on reading, so a stored 7 reads back as 3.
    platform::Prefs::SetInt(kWatchedKey + id, value);
}

int32_t WatchAdsPanel::GetRequire(int32_t rarity) {
    static constexpr std::array<int32_t, 6> kAds{1, 1, 1, 2, 3, 0};
    // Ties the table to the clamp in GetCountWatchAdsUnlock: a larger entry without a larger
    // kMostAdsNeeded would cap the count below what the card needs, so it fails to compile.
    static_assert(*std::max_element(kAds.begin(), kAds.end()) == kMostAdsNeeded);
    return rarity >= 0 && rarity < 6 ? kAds[static_cast<std::size_t>(rarity)] : 0;
}

int32_t WatchAdsPanel::GemPrice(int32_t rarity, int32_t required, int32_t watched) {
    // Returning early on zero ads needed also keeps the division below from dividing by zero.
    // Rarity 5 has no entry in kRequireGems and gets 0 here.
    if (required <= 0 || rarity < 0 || rarity >= static_cast<int32_t>(kRequireGems.size())) return 0;
    const int64_t left = required - std::clamp(watched, 0, required);
    // Multiplies before dividing, since whole-number division would lose the fraction: 750 * 2 / 3
    // is 500, while 2 / 3 first would give 0. A count past the ads needed leaves 0 to pay.
    return static_cast<int32_t>(kRequireGems[static_cast<std::size_t>(rarity)] * left / required);
}

void WatchAdsPanel::Awake() {
    if (bound_) return;
    bound_ = true;
    const platform::Ref<WatchAdsPanel> self(this);
    auto bind = [&](platform::Ref<platform::ui::Button>& button, void (WatchAdsPanel::*handler)()) {
        if (button) button->onClick.AddListener([self, handler] {
            if (self) (self.Get()->*handler)();
        });
    };
    bind(_btnClose, &WatchAdsPanel::Close);
    bind(_btnGetAds, &WatchAdsPanel::GetFreeAds);
    bind(_btnGetGem, &WatchAdsPanel::UnLockWithGem);
    bind(_btnGoToShop, &WatchAdsPanel::OnGoShop);
}

void WatchAdsPanel::SetInfo(std::shared_ptr<CardDataSO> cardData, EmptyCard* emptyTf, bool isLimitAds) {
    if (!cardData) return;
    _emptyTf = emptyTf;
    _cardData = cardData;
    if (nameText) nameText->SetText(cardData->NameCard);
    if (_itemCardInforUI) _itemCardInforUI->ViewWatchAds(cardData);
    gameObject().SetActive(true);
    const int32_t rarity = cardData->GetRarityFinal();
    // Kept for AdUnlockStep, which compares the new count with it instead of looking it up again.
    _requireAds = GetRequire(rarity);
    const int32_t watched = GetCountWatchAdsUnlock(cardData->ID);
    if (statusAdsTxt) statusAdsTxt->SetText(std::to_string(watched) + "/" + std::to_string(_requireAds));
    _currentGemRequire = GemPrice(rarity, _requireAds, watched);
    if (_txtGemRequire) _txtGemRequire->SetText(std::to_string(_currentGemRequire));
    if (_adsGroup) _adsGroup->SetActive(!isLimitAds);

    // The VIP pack lookup takes a number, while the two special cards below are compared as text.
    // atoi gives 0 for an id that does not start with a number.
    const int32_t id = std::atoi(cardData->ID.c_str());
    CardDataManager* cards = CardCatalogue::Find();
    const auto* special = cards && cards->rateUnlockCardSoExcel ? cards->rateUnlockCardSoExcel.get() : nullptr;
    bool toShop = false;
    std::string text = "Do you want to own this card?";
    // Tested first, so a card that is also in the VIP pack gets this text. Without the catalogue
    // or its pack contents the card falls through to the ordinary unlock offer.
    if (special && cardData->ID == std::to_string(special->cardFirstIAP.IDCard)) {
        text = "Unlock by purchasing any amount";
        toShop = true;
    } else if (cards && (cards->IsCardDuplicateVipPack(id) ||
                         (special && cardData->ID == std::to_string(special->cardFinalRewardSpin.IDCard)))) {
        text = "Unlock by purchasing Special Pack";
        toShop = true;
    }
    if (txtDesscription) txtDesscription->SetText(text);
    if (objGoToShop[0]) objGoToShop[0]->SetActive(toShop);
    if (objGoToShop[1]) objGoToShop[1]->SetActive(!toShop);
}

void WatchAdsPanel::GetFreeAds() {
    // One request at a time (a second tap would ask for a second ad), each answer acted on once.
    std::optional<Tolm::RequestGate::Ticket> ticket = freeAd_.Open();
    if (!ticket) return;
    const platform::Ref<WatchAdsPanel> self(this);
    CardScreenServices::Ads().ShowRewarded("watch_ads_panel", true, [self, ticket = *ticket](
                                                                         Vexlo::Data::AdShowStatus status, bool earned) mutable {
        // The ticket is the lambda's own copy, and a repeated answer stops here, so one ad cannot
        // count twice.
        if (!ticket.Answer()) return;
        // Both are needed: an ad that was shown but not earned adds no progress.
        if (status != Vexlo::Data::AdShowStatus::ShowOk || !earned) {
            CardScreenServices::Shell().ShowNotiRewardAd(status);
            return;
        }
        if (self) self->ActionGetCard();
    });
}

void WatchAdsPanel::ActionGetCard() {
    if (gameObject().ActiveInHierarchy()) StartRoutine(AdUnlockStep());
}

platform::Routine WatchAdsPanel::AdUnlockStep() {
    co_yield platform::NextFrame{};
    // Checked after the wait, because the card is read from the panel's state at that moment and
    // not from when the ad was requested.
    if (!_cardData) co_return;
    const int32_t watched = GetCountWatchAdsUnlock(_cardData->ID) + 1;
    SetCountWatchAdsUnlock(_cardData->ID, watched);
    if (statusAdsTxt) statusAdsTxt->SetText(std::to_string(watched) + "/" + std::to_string(_requireAds));
    // For a rarity 4 card going from 1 to 2 ads, one of three is left: 750 * 1 / 3 = 250.
    _currentGemRequire = GemPrice(_cardData->GetRarityFinal(), _requireAds, watched);
    if (_txtGemRequire) _txtGemRequire->SetText(std::to_string(_currentGemRequire));
    // At the ads needed or beyond (a count carried over from an earlier run may already be past it).
    if (watched >= _requireAds) {
        Unlock();
    } else if (_emptyTf) {
        // More ads are needed: the album cell is set up again for the same card and the panel
        // stays open with the new count and price.
        _emptyTf->Init(_cardData, false);
    }
}

void WatchAdsPanel::Unlock() {
    // The album swaps the cell first, using the card and cell stored by SetInfo. If no album
    // exists, the card still joins the collection. The stored ad count is left as it is.
    if (ShowCardDialog* album = cards_internal::ExistingDialog<ShowCardDialog>()) album->GenCard(_cardData, _emptyTf.Get());
    if (CardDataManager* cards = CardCatalogue::Find()) cards->AddCardUnlock(_cardData);
    gameObject().SetActive(false);
}

void WatchAdsPanel::UnLockWithGem() {
    if (!_cardData) return;
    // Compares with the price last computed by SetInfo or AdUnlockStep, so ads watched while the
    // panel is open already count. A balance equal to the price is enough.
    if (ResData::Gem() < _currentGemRequire) {
        cards_internal::Toast(kNotEnoughGems, 1, -300, 0);
        return;
    }
    CardScreenServices::Shell().AddGem(-_currentGemRequire);
    Unlock();
}

void WatchAdsPanel::OnGoShop() {
    gameObject().SetActive(false);
    CardScreenServices::Shell().ShowShop();
}

void WatchAdsPanel::Close() { gameObject().SetActive(false); }

// Points the panel's parts at their counterparts in the clone. _cardData and _emptyTf are not
// mapped, as SetInfo sets them for each card shown.
void WatchAdsPanel::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_itemCardInforUI);
    map.Remap(_btnClose);
    map.Remap(_btnGetAds);
    map.Remap(_btnGoToShop);
    map.Remap(_btnGetGem);
    for (auto& group : objGoToShop) map.Remap(group);
    map.Remap(nameText);
    map.Remap(txtDesscription);
    map.Remap(statusAdsTxt);
    map.Remap(_txtGemRequire);
    map.Remap(_adsGroup);
}
