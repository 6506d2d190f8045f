// FreePack: the shop's one-time free card pack: a tap queues one pack of its rarity to the reward
// popup (which opens it when it closes), stores that it was taken and lets its GemPack show the
// regular tile instead.
#pragma once

#include "cards/catalogue/e_card_rarity.h"
#include "home/shop/gem_pack.h"
#include "home/shop/pack_tile_look.h"
#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class FreePack : public platform::Component {
public:
    platform::Ref<platform::ui::Button> _buyButton;
    platform::Ref<platform::ui::Text> _txtPrice;     // not filled: the tile says FREE
    platform::Ref<platform::ui::Text> _txtQuantity;  // not filled
    platform::Ref<platform::ui::Image> _imageIcon;
    ECardRarity _ePackCardId = ECardRarity::Common;
    PackTileLook look;
    platform::Ref<GemPack> gemPack;

    void Awake() override;
    void Start() override { look.Apply(_imageIcon.Get(), _ePackCardId); }
    void RemapReferences(const platform::CloneMap& map) override;

    void OnBuyButtonClicked();

private:
    bool bound_ = false;
};
