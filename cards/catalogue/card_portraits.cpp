/*
 * Builds a table from NameID to emoji and class, then answers sprite names from it. Install moves
 * the finished table into the resolver, so lookups no longer touch the catalogue it came from.
 * Picture takes a name apart and gives up at the first part that does not fit.
 */
#include "cards/catalogue/card_portraits.h"

#include "cards/catalogue/e_card_class.h"
#include "platform/ui/sprite.h"
#include "platform/ui/theme.h"

CardPortraits::CardPortraits(const DataCardStatsSO& catalogue) {
    for (const auto& card : catalogue.DataStatsBase) {
        if (!card) continue;
        auto it = catalogue.Portraits.find(card->NameID);
        // If two cards share a NameID, the later one's class replaces the earlier one's.
        if (it != catalogue.Portraits.end()) byNameID_[card->NameID] = Portrait{it->second, card->Class};
    }
}

void CardPortraits::Install(const DataCardStatsSO& catalogue) {
    platform::ui::SpriteLibrary::SetResolver(
        kResolverKey, [portraits = CardPortraits(catalogue)](const std::string& name) { return portraits.Picture(name); });
}

std::optional<platform::ui::EmojiPicture> CardPortraits::Picture(std::string_view spriteName) const {
    // substr clamps its length, so a name shorter than the folder simply compares unequal.
    if (spriteName.substr(0, kIconFolder.size()) != kIconFolder) return std::nullopt;
    std::string_view rest = spriteName.substr(kIconFolder.size());
    const size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view className = rest.substr(0, slash);
    auto it = byNameID_.find(std::string(rest.substr(slash + 1)));
    if (it == byNameID_.end()) return std::nullopt;
    const Portrait& portrait = it->second;
    // The folder must be the enum's own name, such as "Fushion" for class 9, not the display name.
    if (Tolm::Utils::EnumUtils::GetName(static_cast<ECardClass>(portrait.cardClass)) != className) return std::nullopt;
    platform::ui::EmojiPicture picture;
    picture.emoji = portrait.emoji;
    picture.backdrop = platform::ui::EmojiBackdrop::Square;
    picture.tint = platform::ui::Theme::Current().GetColor("class_" + std::to_string(portrait.cardClass));
    picture.size = kPortraitSize;
    return picture;
}
