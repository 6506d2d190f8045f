// URCardReward: the ultimate card sold for gems. The popup shows the card (`idCard` of the
// catalogue); buying it takes `gemCost` gems through the gem counter, adds the card to the
// collection once (DataManager::URPack), places its model in the collection room and hides.
// With too few gems, or the card already bought, the buy does nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cards/catalogue/card_data_so.h"
#include "cards/album/card_detail.h"
#include "framework/dialog/dialog.h"
#include "home/promo/bind_guard.h"
#include "platform/clone_map.h"
#include "platform/object.h"
#include "platform/ui/button.h"

class URCardReward : public Tolm::Dialog {
public:
    // ---- scene data ----
    platform::Ref<CardDetail> cardDetail;
    platform::Ref<platform::ui::Button> _closeButton;
    platform::Ref<platform::ui::Button> _ClickButton;
    std::string idCard = "51";
    int32_t gemCost = 1000;

    // ---- state ----
    std::shared_ptr<CardDataSO> cardSO;

    URCardReward() = default;
    URCardReward(const URCardReward& other) = default;

    void Awake() override;
    void OnEnable() override;
    void RemapReferences(const platform::CloneMap& map) override;
    void Show(Action onShow = {}) override;
    void Hide(Action onHide = {}) override;

    // The gem purchase of the buy button.
    void OnClickBuy();

private:
    BindGuard bound_;
    bool filled_ = false;
};
