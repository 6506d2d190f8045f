// EmptyCard: a missing card's cell in the album: a card back with a "+" (or the ads watched
// toward it, "1/3"). A tap opens the unlock panel for it; a card of a collection not reached yet,
// or an Ultimate card, cannot be tapped.
#pragma once

#include <memory>

#include "cards/catalogue/card_data_so.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class EmptyCard : public platform::Component {
public:
    platform::Ref<platform::ui::Button> clickBtn;
    platform::Ref<platform::ui::Text> statusTxt;
    platform::Ref<platform::GameObject> PlusObject;
    std::shared_ptr<CardDataSO> _cardData;

    EmptyCard() = default;
    EmptyCard(const EmptyCard& other) = default;

    void Init(std::shared_ptr<CardDataSO> cardData, bool isCollNotUnlock);
    void ShowWatchAdsPanel();

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    bool bound_ = false;
};
