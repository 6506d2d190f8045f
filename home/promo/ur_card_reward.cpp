/*
 * Sells one catalogue card for gems. OnEnable looks the card up and keeps it in cardSO, which
 * OnClickBuy later needs, so an idCard that is not in the catalogue leaves the buy button without
 * effect. Show and Hide switch the hub's main model off and on around the popup.
 */
#include "home/promo/ur_card_reward.h"

#include "cards/catalogue/card_data_manager.h"
#include "cards/catalogue/data_card_stats_so.h"
#include "cards/progress/data_manager.h"
#include "cards/room/fill_card_ctrl.h"
#include "cards/progress/res_data.h"
#include "framework/dialog/dialog_manager.h"
#include "home/hud/gem_ui.h"
#include "home/hub/home_ui.h"

void URCardReward::Awake() {
    // Keeps a repeated Awake from adding the listeners again, which would run one press twice.
    if (!bound_.First()) return;
    const platform::Ref<URCardReward> self(this);
    if (_closeButton) _closeButton->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    if (_ClickButton) _ClickButton->onClick.AddListener([self] {
        if (self) self->OnClickBuy();
    });
}

void URCardReward::OnEnable() {
    if (filled_) return;
    // Set before the search, so a failed lookup is not tried again on the next enable.
    filled_ = true;
    const CardDataManager* cards = DataManager::Instance()->cardData;
    if (!cards || !cards->dataCardStatsSO) return;
    for (const auto& card : cards->dataCardStatsSO->DataStatsBase) {
        if (card && card->ID == idCard) {
            cardSO = card;
            break;
        }
    }
    if (cardSO && cardDetail) cardDetail->FillData(cardSO);
}

void URCardReward::RemapReferences(const platform::CloneMap& map) {
    map.Remap(cardDetail);
    map.Remap(_closeButton);
    map.Remap(_ClickButton);
}

void URCardReward::Show(Action onShow) {
    Tolm::Dialog::Show(std::move(onShow));
    HomeUI::ActiveModelMainIfPresent(false);
}

void URCardReward::Hide(Action onHide) {
    Tolm::Dialog::Hide(std::move(onHide));
    HomeUI::ActiveModelMainIfPresent(true);
}

void URCardReward::OnClickBuy() {
    DataManager* data = DataManager::Instance();
    // These checks come before any change, so a refused buy takes no gems. A balance equal to
    // gemCost is enough.
    if (!cardSO || ResData::Gem() < gemCost || data->URPack() != 0) return;
    if (GemUI* gems = Tolm::DialogManager::Show<GemUI>()) {
        // The price goes through the gem counter when it can be shown, otherwise straight to the
        // stored balance; one branch runs, so it is taken once. With 1200 gems and a cost of 1000,
        // the fallback stores 200.
        gems->AddGem(-gemCost, 0.0f, true);
    } else {
        ResData::SetGem(ResData::Gem() - gemCost);
    }
    if (data->cardData) data->cardData->AddCardUnlock(cardSO);
    // From here on the URPack check above refuses another buy.
    data->SetURPack(1);
    if (FillCardCtrl* room = FillCardCtrl::Find()) room->ActiveModelUR(*cardSO);
    Hide();
}
