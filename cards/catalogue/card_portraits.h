// CardPortraits: the picture of a card: its portrait emoji (catalogue.csv "Portrait") on a square
// backdrop shaded from its class's theme colour ("class_<n>"). Cards ask for their picture by
// icon address (CardDataManager::GetIconCard: "CardIcons/<class name>/<NameID>" in the sprite
// library); Install makes those names resolve to portraits, composed once when first asked for.
//
//     CardPortraits::Install(*catalogue);                          // the card service's Start
//     auto icon = SpriteLibrary::Get("CardIcons/Earth/Earth_C_1");  // the badger on brown
//
// A name below "CardIcons/" whose NameID the catalogue lacks, or whose class folder is not the
// card's class, is not resolved: it stays the library's named placeholder (and is logged once).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "cards/catalogue/data_card_stats_so.h"
#include "platform/ui/emoji_picture.h"

class CardPortraits {
public:
    // Side of a portrait picture in pixels.
    static constexpr int kPortraitSize = 192;
    // The folder of card icons in the sprite library.
    static constexpr std::string_view kIconFolder = "CardIcons/";
    // The sprite library's key for the portraits' resolver.
    static constexpr const char* kResolverKey = "card_portraits";

    // Makes the icon names of the cards of `catalogue` resolve in the current engine's sprite
    // library, replacing what an earlier Install made resolve.
    static void Install(const DataCardStatsSO& catalogue);

    explicit CardPortraits(const DataCardStatsSO& catalogue);
    // The picture of a card icon name, its tint read from the current theme; nothing for a name
    // that is no card's icon.
    std::optional<platform::ui::EmojiPicture> Picture(std::string_view spriteName) const;

private:
    struct Portrait {
        char32_t emoji = 0;
        int32_t cardClass = 0;
    };
    std::unordered_map<std::string, Portrait> byNameID_;
};
