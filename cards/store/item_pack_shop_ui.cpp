/*
 * Runs one item of the card-store shelf, from its look to the purchase and the spawned pack.
 * SetData comes first, as it supplies the item, price and shelf that the other methods use. A tap
 * then takes one of three ways: a special item is free, an item showing the ad icon asks for a
 * rewarded ad, and the rest cost gold. The ad and gold ways meet in OnClickPackNormal, the free
 * one ends in OnClickPackSpecial; both book the item, refresh the shelf, spawn the pack and show
 * the card box.
 */
#include "cards/store/item_pack_shop_ui.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cards/catalogue/card_catalogue.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/opening/card_manager.h"
#include "cards/screens/card_screen_services.h"
#include "cards/store/card_store_dialog.h"
#include "cards/progress/const.h"
#include "cards/progress/data_manager.h"
#include "cards/opening/ingame_card_box_dialog.h"
#include "cards/internal/card_screen_calls.h"
#include "cards/progress/res_data.h"
#include "cards/store/shop_item_pack_ui.h"
#include "framework/utils/enum_utils.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace {

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    // Skips objects that are missing or already in the wanted state, so repeated refreshes cause
    // no needless activation.
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

std::string StatusName(Vexlo::Data::AdShowStatus status) { return std::string(Vexlo::Data::ToString(status)); }

}  // namespace

void ItemPackShopUI::Awake() {
    if (bound_) return;
    bound_ = true;
    const platform::Ref<ItemPackShopUI> self(this);
    if (buyButton) buyButton->onClick.AddListener([self] {
        if (self) self->OnBuyButtonClick();
    });
    if (buttonCheckSpecial) buttonCheckSpecial->onClick.AddListener([] {
        // The row named is the one the counter has reached, not the row of this item: a counter of
        // 2 names row 2. The clamp keeps the index for the colour table within the six rows.
        const int32_t row = std::clamp(CardCatalogue::Get().SaveCurrentPackCardUnlock(), 0, 5);
        const auto name = Tolm::Utils::EnumUtils::GetName(static_cast<ECardRarity>(row));
        cards_internal::Toast(std::string("You need to open all the <color=#") + kTxtColor[static_cast<std::size_t>(row)] +
                                  ">" + (name ? *name : std::to_string(row)) + "</color> packs before opening this pack.!",
                              2, -100, 125);
    });
}

void ItemPackShopUI::SetData(int32_t itemIndex, const ItemPackShopData& item, bool special, ShopItemPackUI* shelf,
                             int32_t theme) {
    CardDataManager& cards = CardCatalogue::Get();
    const int32_t rarity = static_cast<int32_t>(item.RarityCard());
    isBought = cards.GetCardBoughtItemShop(rarity, item.IDCard());
    index = itemIndex;
    IsBought = isBought.has_value();
    itemPackShop = item;
    _shopItemPackUI = shelf;
    // Cleared here because CheckStatusButton returns early for a special item, or without a
    // DataManager, and would leave the flag from earlier data.
    isShowWithAds = false;
    // Numbers the places of a collection in one sequence: position 4 of row 3 gives 34, and the
    // last place, position 9 of row 5, gives 59.
    _levelUnlock = itemIndex + rarity * 10;
    if (icon) {
        icon->SetSprite(cards.GetIconItemPack(rarity, std::clamp(theme, 0, 1), special));
        icon->SetColor(platform::Color(1, 1, 1, 1));
    }
    if (_bgPack) _bgPack->SetSprite(cards.GetBgItemPack(rarity, special));
    // Taken from the row, not from the item, whose price is 0 after it has been read back from
    // settings.
    price = CardDataManager::GetPrice(rarity);
    if (numOrder) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d", item.IDCard());
        numOrder->SetText(text);
    }
    // Needs the price and the item set above. The refresh after it passes false, because nothing
    // was bought and the shelf's counts need no update.
    CheckStatusButton();
    UpdateStatusUI(false);
}

bool ItemPackShopUI::IsRowOpen() const {
    // With a counter of 2, rows 0, 1 and 2 are open; with 0, only the first row is.
    return CardCatalogue::Get().SaveCurrentPackCardUnlock() >= static_cast<int32_t>(itemPackShop.RarityCard());
}

void ItemPackShopUI::CheckStatusButton() {
    if (isSpecial || !DataManager::Find()) return;
    // The ad is offered only in an open row and only when gold is short. Gold equal to the price
    // shows the price, and so does a locked row however little gold there is.
    if (IsRowOpen() && ResData::Gold() < price) {
        ShowIconAds();
    } else {
        ShowIconPrice();
    }
}

void ItemPackShopUI::ShowIconAds() {
    isShowWithAds = true;
    SetActive(buyStatus[0], true);
    SetActive(buyStatus[1], false);
}

void ItemPackShopUI::ShowIconPrice() {
    isShowWithAds = false;
    SetActive(buyStatus[0], false);
    SetActive(buyStatus[1], true);
    if (priceText) priceText->SetText(std::to_string(price * ResData::MulNumVisualGold));
}

// Reads the bought state again from the catalogue, so it has to run after the booking. With
// isUpdate it also tells the shelf, which may unlock the row's special item; without a shelf, only
// this item's look changes.
void ItemPackShopUI::UpdateStatusUI(bool isUpdate) {
    const int32_t rarity = static_cast<int32_t>(itemPackShop.RarityCard());
    isBought = CardCatalogue::Get().GetCardBoughtItemShop(rarity, itemPackShop.IDCard());
    const bool bought = isBought.has_value();
    if (buyButton) buyButton->gameObject().SetActive(!bought);
    SetActive(unboughtLook, !bought);
    SetActive(boughtLook, bought);
    if (bought && isUpdate && _shopItemPackUI) {
        _shopItemPackUI->UpdateNumberCardBought(rarity);
        UpdateStatusIsSpecial(rarity);
    }
}

std::string ItemPackShopUI::GetPackId() const { return CardCatalogue::Get().GetItemAnalyticsId(&itemPackShop); }

void ItemPackShopUI::Log(const char* eventName, const std::string& type, const std::string* reason) const {
    SdkParams params{{"pack_id", GetPackId()}, {"type", type}};
    // A null reason leaves the parameter out, as the success events do.
    if (reason) params.emplace_back("reason", *reason);
    cards_internal::LogEvent(eventName, params);
}

void ItemPackShopUI::OnBuyButtonClick() {
    // Its rewarded request is open: a second tap would ask for a second ad.
    if (buyAd_.IsOpen()) return;
    // The gold, the shelf slot marked bought, the counters and the pack's four cards land in one
    // commit: the opening that follows only shows them.
    platform::PrefsTransaction buy;
    if (CardStoreDialog* store = cards_internal::ExistingDialog<CardStoreDialog>()) store->isClickBuyedPack = true;
    ICardAds& ads = CardScreenServices::Ads();
    // Depends on the look last drawn, since isShowWithAds is set by CheckStatusButton and not
    // worked out at the tap. "no_ads" only changes the label: that purchase still goes through
    // ShowRewarded below.
    const std::string type = isSpecial ? "free" : isShowWithAds ? (ads.IsRemoveReward() ? "no_ads" : "ads") : "gold";
    Log("card_store_buy_pack", type);
    DataManager* store = DataManager::Instance();
    if (isSpecial) {
        Log("card_store_buy_pack_success", type);
        store->SetCountCardBought(store->CountCardBought() + 1);
        OnClickPackSpecial();
        return;
    }
    if (isShowWithAds) {
        // The gate was found closed at the top of this method, so Open is expected to give a
        // ticket and is dereferenced directly.
        Tolm::RequestGate::Ticket ticket = *buyAd_.Open();
        const platform::Ref<ItemPackShopUI> self(this);
        // The answer may come on a later frame, when the transaction above has ended and this item
        // may be gone. The callback therefore holds a Ref, looks DataManager up again and leaves
        // the booking to OnClickPackNormal, which opens a transaction of its own.
        ads.ShowRewarded("card_store_buy_pack", true, [self, type, ticket](Vexlo::Data::AdShowStatus status,
                                                                           bool earned) mutable {
            // One answer, one pack.
            if (!ticket.Answer() || !self) return;
            // Both are required: an ad that was shown but not earned takes the failure branch,
            // which books nothing and shows the toast.
            if (status == Vexlo::Data::AdShowStatus::ShowOk && earned) {
                self->Log("card_store_buy_pack_success", type);
                DataManager* data = DataManager::Instance();
                data->SetCountCardBought(data->CountCardBought() + 1);
                self->OnClickPackNormal();
            } else {
                const std::string reason = StatusName(status);
                self->Log("card_store_buy_pack_failed", type, &reason);
                CardScreenServices::Shell().ShowNotiRewardAd(status);
            }
        });
        return;
    }
    // Checked again at the tap, since the gold may have changed after the button was drawn. With a
    // price of 40, 40 gold buys and 39 does not; a refusal takes no gold and books nothing.
    if (price > ResData::Gold()) {
        const std::string reason = "not_enough_gold";
        Log("card_store_buy_pack_failed", type, &reason);
        return;
    }
    // A failing analytics sink must not stop the purchase, so the exception is logged and the sale
    // goes on.
    try {
        Log("card_store_buy_pack_success", type);
    } catch (const std::exception& e) {
        platform::Log::Warning(std::string("card store: the purchase event failed: ") + e.what());
    }
    CardScreenServices::Shell().SetOnShowBottom();
    store->SetCountCardBought(store->CountCardBought() + 1);
    const platform::Ref<ItemPackShopUI> self(this);
    // FillGold calls back before it returns, so the booking still falls inside the transaction
    // opened at the top.
    FillGold(nullptr, [self] {
        if (self) self->OnClickPackNormal();
    });
}

void ItemPackShopUI::FillGold(platform::Transform* target, std::function<void()> cb) {
    (void)target;
    // Raised before the gold is taken, to keep further taps out while the pack is booked and the
    // screen changes.
    if (CardStoreDialog* store = cards_internal::ExistingDialog<CardStoreDialog>()) store->ActiveObjBlock(true);
    // Restarts the displayed amount that Fill counts down.
    currentPrice = price;
    ICardShell& shell = CardScreenServices::Shell();
    shell.ShowCurrencyBars(true);
    // Spending is adding a negative amount: a price of 25 adds -25.
    shell.AddGold(-price);
    cards_internal::PlayOneShot("ui_click_purchase");
    if (cb) cb();
}

void ItemPackShopUI::Fill() {
    if (VfxFillCoin) VfxFillCoin->Play();
    // One step is a tenth of the price, rounded: 40 goes down by 4, 25 by 2 (from 2.5) and 65 by 6
    // (from 6.5). The text stops at 0 even if more steps follow.
    currentPrice -= static_cast<int32_t>(std::nearbyint(static_cast<double>(price) / 10.0));  // half to even
    if (priceText) priceText->SetText(std::to_string(std::max(0, currentPrice)));
}

void ItemPackShopUI::OnClickPackNormal() {
    platform::PrefsTransaction buy;  // also when an ad paid for it (see OnBuyButtonClick)
    // Set before the booking: the item may complete the collection and move the theme on, and a
    // pack id is built from a theme.
    if (IngameCardBoxDialog* box = cards_internal::GetDialog<IngameCardBoxDialog>()) box->SetPackId(GetPackId());
    CardCatalogue::Get().AddCardBoughtItemShop(itemPackShop);
    UpdateStatusUI(true);
    isBought = CardCatalogue::Get().GetCardBoughtItemShop(static_cast<int32_t>(itemPackShop.RarityCard()), itemPackShop.IDCard());
    DataManager* store = DataManager::Instance();
    store->SetEventTaskProgress(Const::Event::Task_Unpack, Const::Event::Daily);
    store->SetEventTaskProgress(Const::Event::Task_Unpack, Const::Event::Noel);
    ResData::SetNumPackCardBuySuccess(ResData::NumPackCardBuySuccess() + 1);
    // Spawned before the card box is shown, so the pack already exists when that screen opens.
    CardManager::Instance()->SpawnPackCard(itemPackShop.RarityCard(), CardScreenServices::Camera().PointSpawnCardPack(),
                                           false, _levelUnlock);
    cards_internal::ShowDialog<IngameCardBoxDialog>(true);
}

// The free counterpart of OnClickPackNormal: it counts towards the special-pack task instead of
// the unpack task and plays the purchase sound itself, as FillGold is not part of this way. The
// payment counter has already been raised by OnBuyButtonClick.
void ItemPackShopUI::OnClickPackSpecial() {
    platform::PrefsTransaction buy;
    if (IngameCardBoxDialog* box = cards_internal::GetDialog<IngameCardBoxDialog>()) box->SetPackId(GetPackId());
    DataManager* store = DataManager::Instance();
    store->SetEventTaskProgress(Const::Event::Task_Special_Pack, Const::Event::Daily);
    store->SetEventTaskProgress(Const::Event::Task_Special_Pack, Const::Event::Noel);
    ResData::SetNumPackCardBuySuccess(ResData::NumPackCardBuySuccess() + 1);
    cards_internal::PlayOneShot("pack_buy");
    CardCatalogue::Get().AddCardBoughtItemShop(itemPackShop);
    UpdateStatusUI(true);
    isBought = CardCatalogue::Get().GetCardBoughtItemShop(static_cast<int32_t>(itemPackShop.RarityCard()), itemPackShop.IDCard());
    if (VfxSpecial) VfxSpecial->gameObject().SetActive(false);
    if (buttonCheckSpecial) buttonCheckSpecial->gameObject().SetActive(true);
    CardManager::Instance()->SpawnPackCard(itemPackShop.RarityCard(), CardScreenServices::Camera().PointSpawnCardPack(),
                                           true, _levelUnlock);
    cards_internal::ShowDialog<IngameCardBoxDialog>(true);
}

// Called after a purchase, because the item just bought may be the one that opens the row's
// special pack. Returns whether it is open, and false when no shelf is set.
bool ItemPackShopUI::UpdateStatusIsSpecial(int32_t rarity) {
    if (!_shopItemPackUI) return false;
    const bool open = _shopItemPackUI->IsOpenPackSpecial(rarity);
    if (open) _shopItemPackUI->SetUnlockPackSpecial(rarity);
    return open;
}

void ItemPackShopUI::OnPlayVfXGlass() {
    if (VfxGlass) VfxGlass->Play();
}

void ItemPackShopUI::ActiveVFXSpecial(bool value) {
    if (!isSpecial || !VfxSpecial) return;
    const bool wanted = value != IsBought;
    if (VfxSpecial->gameObject().ActiveSelf() == wanted) return;
    VfxSpecial->gameObject().SetActive(wanted);
    if (buttonCheckSpecial) buttonCheckSpecial->gameObject().SetActive(!wanted);
}

void ItemPackShopUI::ActiveHandTut(bool value) { SetActive(animBuyPack, value); }

// The shelf pointer is not remapped here; SetData supplies it.
void ItemPackShopUI::RemapReferences(const platform::CloneMap& map) {
    map.Remap(icon);
    map.Remap(iconCoin);
    map.Remap(_bgPack);
    map.Remap(numStarText);
    map.Remap(priceText);
    map.Remap(numOrder);
    map.Remap(animBuyPack);
    map.Remap(buyButton);
    for (auto& status : buyStatus) map.Remap(status);
    map.Remap(unboughtLook);
    map.Remap(boughtLook);
    map.Remap(buttonCheckSpecial);
    map.Remap(VfxGlass);
    map.Remap(VfxFillCoin);
    map.Remap(VfxSpecial);
}
