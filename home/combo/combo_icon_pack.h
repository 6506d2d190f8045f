// ComboIconPack: one lot of a combo on the shop tile: the pack's picture and its rarity badge for
// the lot's rarity, and the number of packs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "cards/catalogue/e_card_rarity.h"
#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

class ComboIconPack : public platform::Component {
public:
    using SpritePair = std::array<std::shared_ptr<const platform::ui::Sprite>, 2>;  // pack, rarity badge

    platform::Ref<platform::ui::Image> _icon;
    platform::Ref<platform::ui::Image> _rateIcon;
    platform::Ref<platform::ui::Text> _num;
    std::vector<SpritePair> _cardIcons;  // by rarity
    ECardRarity CardRarity = ECardRarity::Common;

    ComboIconPack() = default;
    ComboIconPack(const ComboIconPack& other) = default;

    void RemapReferences(const platform::CloneMap& map) override;
    // Shows a lot of `count` packs of `rarity`.
    void Init(ECardRarity rarity, int32_t count);
};
