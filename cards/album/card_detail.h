// CardDetail: the large view of one card: the themed card view (frame of the final rarity,
// portrait, stars, name, final attack and health) with its description and its class and rarity
// icons, and a glow for the high rarities (FX1 from Unique, FX2 from Legendary). The album's card
// information and the unlock panel use it; the unlock panel's copy (isWatchAds) shows the masked
// view: no picture, "?" for attack and health.
#pragma once

#include <memory>

#include "cards/catalogue/card_data_so.h"
#include "framework/ui/card_view.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class CardDetail : public platform::Component {
public:
    platform::Ref<Tolm::Ui::CardView> view;
    platform::Ref<platform::ui::Text> desText;
    platform::Ref<platform::ui::Image> iconClass, iconRarity;
    platform::Ref<platform::ui::Text> _txtName, _txtName2;
    platform::Ref<platform::GameObject> glow;  // the border effect
    bool isWatchAds = false;

    std::shared_ptr<const platform::ui::Sprite> cardIcon;
    bool fx1 = false;  // "_ON_FX1_ON"
    bool fx2 = false;  // "_ON_FX2_ON"

    CardDetail() = default;
    CardDetail(const CardDetail& other) = default;

    void FillData(std::shared_ptr<CardDataSO> cardData);
    void ViewWatchAds(std::shared_ptr<CardDataSO> cardData, std::shared_ptr<const platform::Texture> texture = {});
    void CardInColection(const CardDataSO& cardData);
    void DetermineBorderEffect(const CardDataSO& cardData);
    const std::shared_ptr<CardDataSO>& Shown() const { return shown_; }

    void OnDisable() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Routine LoadIcon(std::shared_ptr<CardDataSO> cardData);
    std::shared_ptr<CardDataSO> shown_;
};
