/*
 * Fills one reward cell with an icon, a label, a rarity frame and an icon tilt chosen from the
 * reward kind. Show by kind calls ActiveRarity for the frame and tilt, then sets the text and the
 * sprite before activating the cell. ActiveRarity works from the kind's lower-cased name, whereas
 * IconName works from the rarity lookups in RewardKinds. Cells are reused, so whatever a call
 * doesn't set stays from the call before.
 */
#include "home/rewards/reward_item.h"

#include <cctype>

#include "platform/clone_map.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/math/quaternion.h"

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char is required: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Kinds listed here get no frame and an upright icon. A kind that isn't listed is treated as
// having a rarity, and its name is then searched for one.
bool HasNoRarity(RewardType type) {
    switch (type) {
        case RewardType::RemoveAd:
        case RewardType::Gem:
        case RewardType::Gold:
        case RewardType::CardSpin:
        case RewardType::CardVipPack:
        case RewardType::CardSubscription:
        case RewardType::CardBoxSpecial:
        case RewardType::PackSub:
        case RewardType::SpinTicket:
        case RewardType::CardPackSamsara:
            return true;
        default:
            return false;
    }
}

// The position of a word is the numeric value of its ECardRarity. IconName indexes the table by
// rarity and ActiveRarity casts the index back, so reordering the words would change both icons
// and frames.
constexpr const char* kRarityWords[] = {"common", "rare", "unique", "epic", "legendary", "ultimate"};

}  // namespace

// The rarity lookups come first and build the name from a prefix and a rarity word; the switch
// covers kinds with one fixed icon. Any other kind gives an empty string.
std::string RewardItem::IconName(Type type) {
    if (auto rarity = RewardKinds::PackRarity(type)) return std::string("icon_pack_") + kRarityWords[static_cast<int>(*rarity)];
    if (auto rarity = RewardKinds::CardRarity(type)) return std::string("icon_card_") + kRarityWords[static_cast<int>(*rarity)];
    if (auto rarity = RewardKinds::BoxRarity(type)) return std::string("icon_box_") + kRarityWords[static_cast<int>(*rarity)];
    switch (type) {
        case Type::RemoveAd: return "icon_remove_ads";
        case Type::Gem: return "icon_gem";
        case Type::Gold: return "icon_gold";
        case Type::CardSpin: return "icon_spin";
        case Type::CardVipPack:
        case Type::CardPackSamsara: return "icon_vip_pack";
        case Type::CardSubscription:
        case Type::PackSub: return "icon_subscription";
        case Type::CardBoxSpecial: return "icon_box_special";
        case Type::SpinTicket: return "icon_ticket";
        default: return {};
    }
}

std::string RewardItem::RarityFrameVariation(ECardRarity rarity) {
    return "rarity_" + std::to_string(static_cast<int>(rarity));
}

std::string RewardItem::AmountText(Type type, int32_t quantity) {
    // The quantity is ignored for this kind; others read like "x3".
    if (type == Type::RemoveAd) return "Remove Ad";
    return "x" + std::to_string(quantity);
}

void RewardItem::Show(Type type, int32_t quantity) {
    ActiveRarity(type);
    if (_text) _text->SetText(AmountText(type, quantity));
    const int32_t index = static_cast<int32_t>(type);
    // A kind outside the table keeps the previous icon.
    if (_imageIcon && index >= 0 && index < RewardKinds::kCount) _imageIcon->SetSprite(_icons[static_cast<size_t>(index)]);
    gameObject().SetActive(true);
}

// Leaves the rarity frame and the icon's rotation untouched, since there is no kind to derive them
// from.
void RewardItem::Show(SpritePtr icon, const std::string& text) {
    if (_imageIcon) _imageIcon->SetSprite(std::move(icon));
    if (_text) _text->SetText(text);
    gameObject().SetActive(true);
}

void RewardItem::Hide() { gameObject().SetActive(false); }

void RewardItem::ActiveRarity(Type type) {
    platform::Transform* icon = _imageIcon ? &_imageIcon->transform() : nullptr;
    if (HasNoRarity(type)) {
        if (imgRarity) imgRarity->gameObject().SetActive(false);
        // Resets the tilt that an earlier pack or card kind may have left on this cell.
        if (icon) icon->SetLocalRotation(platform::Quaternion::identity);
        return;
    }
    const std::string name = Lower(RewardKinds::Name(type));
    if (imgRarity) {
        imgRarity->gameObject().SetActive(true);
        // The first rarity word the kind's name holds picks the frame ("common" before "rare").
        for (size_t rarity = 0; rarity < std::size(kRarityWords); ++rarity) {
            // Stops at the first match; a name without any of the words leaves the frame visible
            // in its previous style.
            if (name.find(kRarityWords[rarity]) != std::string::npos) {
                imgRarity->SetStyle("card_frame", RarityFrameVariation(static_cast<ECardRarity>(rarity)));
                break;
            }
        }
    }
    if (!icon) return;
    // The tilt depends on the name alone, so it also applies when the cell has no rarity frame.
    const bool tilted = name.find("pack") != std::string::npos || name.find("card") != std::string::npos;
    icon->SetLocalRotation(tilted ? platform::Quaternion::Euler(0.0f, 0.0f, iconRotZ) : platform::Quaternion::identity);
}

void RewardItem::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_imageIcon);
    map.Remap(imgRarity);
    map.Remap(_text);
}
