// ChooseFirstIAPCardItem: one card of the first-purchase card choice: the card's face, a tap area
// and the mark shown while it is the chosen card.
#pragma once

#include <memory>

#include "battle/tournament/item_card_infor_ui.h"
#include "cards/catalogue/card_data_so.h"
#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"

class ChooseFirstCardPopup;

class ChooseFirstIAPCardItem : public platform::Component {
public:
    platform::Ref<ItemCardInforUI> _cardInforUI;
    platform::Ref<platform::ui::Button> _click;
    platform::Ref<platform::GameObject> _choose;
    platform::Ref<ChooseFirstCardPopup> _popup;

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;

    void SetInfo(std::shared_ptr<CardDataSO> card, ChooseFirstCardPopup* popup);
    void SetChosen(bool chosen);
    const std::shared_ptr<CardDataSO>& Card() const { return card_; }

private:
    std::shared_ptr<CardDataSO> card_;
    bool bound_ = false;
};
