/*
 * Turns one DataUser into the texts and pictures of a row. Initialized can be called again on the
 * same view, and each widget is optional: an unset reference is skipped.
 */
#include "battle/leaderboard/rank_object.h"

#include <algorithm>
#include <cctype>

#include "battle/leaderboard/custom_data_rank.h"
#include "platform/game_object.h"
#include "platform/ui/sprite.h"

namespace {

// The decimal is the remainder counted in tenths of the unit, cut and not rounded: 12345 with unit
// 1000 gives q 12, r 345, 345 / 100 = 3, so "12.3k". A remainder below one tenth drops the
// decimal, so 12050 gives "12k", unless alwaysDecimal keeps it as ".0".
std::string Scaled(int64_t n, int64_t unit, const char* suffix, bool alwaysDecimal) {
    const int64_t q = n / unit, r = n % unit;
    if (!alwaysDecimal && r < unit / 10) return std::to_string(q) + suffix;
    return std::to_string(q) + "." + std::to_string(r / (unit / 10)) + suffix;
}

}  // namespace

std::string RankObject::Convert(int64_t n) {
    if (n < 0) return "0";
    if (n <= 9999) return std::to_string(n);
    // Truncation keeps each range inside its suffix: 999999 becomes "999.9k", where rounding would
    // give "1000k".
    if (n <= 999999) return Scaled(n, 1000, "k", false);
    if (n <= 999999999) return Scaled(n, 1000000, "m", false);
    return Scaled(n, 1000000000, "b", true);
}

void RankObject::Initialized(const DataUser& dataUser) {
    if (indexTxt) {
        if (dataUser.stt == -1) {
            indexTxt->SetText("?");
            indexTxt->gameObject().SetActive(true);
        } else if (dataUser.stt >= 4) {
            indexTxt->SetText(std::to_string(dataUser.stt));
            indexTxt->gameObject().SetActive(true);
        }
    }
    // Regions are many and few may have a picture: a missing one is neither logged nor kept.
    std::shared_ptr<const platform::ui::Sprite> picture =
        platform::ui::SpriteLibrary::GetIfShipped("Flags/" + dataUser.flag);
    if (!picture) picture = platform::ui::SpriteLibrary::Get("Flags/us");
    // The fallback lookup can yield a placeholder, so a non-null picture alone does not count as a
    // flag.
    const bool hasFlag = picture && !picture->IsPlaceholder();
    if (flag) {
        flag->gameObject().SetActive(hasFlag);
        if (hasFlag) flag->SetSprite(picture);
    }
    if (flagTxt) {
        std::string code = dataUser.flag;
        // The parameter is unsigned char because toupper is undefined for negative char values.
        std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
        flagTxt->SetText(code);
        flagTxt->gameObject().SetActive(!hasFlag && !code.empty());
    }
    if (nameTxt) nameTxt->SetText(dataUser.name);
    if (avartar) avartar->SetSprite(CustomDataRank::AvatarSprite(dataUser.avartar));
    if (rankPointTxt) rankPointTxt->SetText(Convert(dataUser.rankPoint));
}

void RankObject::RemapReferences(const platform::CloneMap& map) {
    map.Remap(nameTxt);
    map.Remap(indexTxt);
    map.Remap(rankPointTxt);
    map.Remap(flag);
    map.Remap(flagTxt);
    map.Remap(avartar);
    map.Remap(bgImg);
}
