// BuyPackCardButton: a card pack tile of the shop, sold for gems (PackCardData's price for its
// rarity). A tap with enough gems takes the price through the gem counter and queues the packs to
// the reward popup, which opens them when it closes; with too few gems it tells the player, logs
// "purchase_item_failed" and scrolls the shop to its gem section.
#pragma once

#include "cards/catalogue/e_card_rarity.h"
#include "cards/packs/pack_card_data.h"
#include "home/shop/pack_tile_look.h"
#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class BuyPackCardButton : public platform::Component {
public:
    static constexpr const char* kNotEnoughGemToast = "Not Enough Gem!";
    static constexpr const char* kNoSuchPackToast = "Pack is not exists!";

    platform::Ref<platform::ui::Button> _buyButton;
    platform::Ref<platform::ui::Text> _txtPrice;
    platform::Ref<platform::ui::Text> _txtQuantity;
    platform::Ref<platform::ui::Image> _imageIcon;
    ECardRarity _ePackCardId = ECardRarity::Common;
    PackTileLook look;

    void Awake() override;
    void Start() override;
    void RemapReferences(const platform::CloneMap& map) override;

    void OnBuyButtonClicked();
    const PackCardItem& Item() const { return _packCardItem; }

private:
    PackCardItem _packCardItem;
    bool bound_ = false;
};
