// RewardItem: one cell of the reward popup: a reward icon on an optional rarity frame, and the
// amount ("x12") or "Remove Ad".
//
//   cell->Show(RewardItem::Type::PackRare, 3);   // pack icon tilted by iconRotZ, frame of Rare
//
// The icon of each kind comes from `_icons`, filled by the popup's template (IconName names the
// pictures); the rarity frame is the theme's "card_frame" box of the rarity ("rarity_0".."rarity_5",
// RarityFrameVariation). Kinds without a rarity
// (RemoveAd, Gem, Gold, the special card kinds, PackSub, SpinTicket) hide the frame and keep the
// icon upright; pack and card kinds tilt it, boxes do not.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "home/rewards/reward_type.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/style_box_graphic.h"
#include "platform/ui/text.h"

class RewardItem : public platform::Component {
public:
    using Type = RewardType;
    using SpritePtr = std::shared_ptr<const platform::ui::Sprite>;

    // ---- scene data ----
    platform::Ref<platform::ui::Image> _imageIcon;
    platform::Ref<platform::ui::StyleBoxGraphic> imgRarity;
    platform::Ref<platform::ui::Text> _text;
    // By RewardType value.
    std::array<SpritePtr, RewardKinds::kCount> _icons{};
    // Tilt in degrees of pack and card icons.
    float iconRotZ = -20.0f;

    RewardItem() = default;
    RewardItem(const RewardItem& other) = default;

    // The picture name of a kind's icon, and the frame's style variation of a rarity.
    static std::string IconName(Type type);
    static std::string RarityFrameVariation(ECardRarity rarity);
    // The text a cell shows: "Remove Ad" for RemoveAd, else "x" + quantity.
    static std::string AmountText(Type type, int32_t quantity);

    // Fills the cell for a reward kind and activates it.
    void Show(Type type, int32_t quantity);
    // Fills the cell with a given icon and text and activates it.
    void Show(SpritePtr icon, const std::string& text);
    void Hide();
    // The rarity frame and the icon tilt for a kind.
    void ActiveRarity(Type type);

    void RemapReferences(const platform::CloneMap& map) override;
};
