/*
 * Runs a card pack tile: Awake looks up the price and quantity for the tile's rarity, Start draws
 * them, and a tap compares the price with the stored gems. Start and the tap both read the item
 * that Awake fetched, so a rarity set later has no effect on the price until Awake runs again.
 */
#include "home/shop/buy_pack_card_button.h"

#include <string>

#include "cards/progress/res_data.h"
#include "framework/utils/enum_utils.h"
#include "framework/dialog/dialog_manager.h"
#include "home/hud/gem_ui.h"
#include "home/app/global_manager.h"
#include "home/shop/shop_dialog.h"
#include "home/shop/shop_toast.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "services/analytics/analytics_manager.h"

void BuyPackCardButton::Awake() {
    // Stands before the early return, so the item is loaded even for a tile without a button.
    _packCardItem = PackCardData::GetPackCardData(_ePackCardId);
    if (bound_ || !_buyButton) return;
    bound_ = true;
    // The listener holds a Ref and tests it, so a tap that arrives after the tile is gone does
    // nothing.
    _buyButton->onClick.AddListener([self = platform::Ref<BuyPackCardButton>(this)] {
        if (self) self->OnBuyButtonClicked();
    });
}

void BuyPackCardButton::Start() {
    if (_txtPrice) _txtPrice->SetText(std::to_string(_packCardItem.Price));
    if (_txtQuantity) _txtQuantity->SetText("x" + std::to_string(_packCardItem.Quantity));
    look.Apply(_imageIcon.Get(), _ePackCardId);
}

void BuyPackCardButton::OnBuyButtonClicked() {
    const int rarity = static_cast<int>(_ePackCardId);
    if (ResData::Gem() >= _packCardItem.Price) {
        // Checked before the transaction opens, so a rarity outside 0 to 5 costs no gems.
        if (rarity < 0 || rarity > 5) return ShopToast::Show(kNoSuchPackToast);
        // The gems and the pack they buy in one commit: never paid without the pack kept.
        platform::PrefsTransaction buy;
        if (GemUI* gems = Tolm::DialogManager::Get<GemUI>()) {
            gems->AddGem(-_packCardItem.Price, 0, true);
        } else {
            // Without a gem counter the balance is written directly: 100 gems and a price of 30
            // leave 70.
            ResData::SetGem(ResData::Gem() - _packCardItem.Price);
        }
        GlobalManager::ShowAndSaveRewardClaimPopup({{RewardKinds::PackOf(_ePackCardId), _packCardItem.Quantity}}, "", 1);
        GlobalManager::SetCanShowRewardPurchase(true);
        return;
    }
    AnalyticsManager::LogEvent("purchase_item_failed",
                               {{"purchase_item_id", Tolm::Utils::EnumUtils::GetName(_ePackCardId).value_or(std::to_string(rarity))},
                                {"reason", std::string("not_enough_gem")}});
    ShopToast::Show(kNotEnoughGemToast);
    if (auto* shop = platform::Engine::Current().FindObjectOfType<ShopDialog>()) shop->GotoGemPack();
}

void BuyPackCardButton::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_buyButton);
    map.Remap(_txtPrice);
    map.Remap(_txtQuantity);
    map.Remap(_imageIcon);
}
